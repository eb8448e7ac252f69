#pragma once

#include "engine/core/Ref.h"
#include "engine/resources/Asset.h"

#include <optional>

namespace engine {

/// A channel that sources play into, and that plays into its parent. It is a record of its own, so that content can
/// refer to it by path.
class AudioMixerGroup : public Record {
    ENGINE_TYPE(AudioMixerGroup, Record)

public:
    /// This many decibels, or fewer, are silence.
    static constexpr float SILENCE = -80;

    /// The factor that this group and all above it apply together.
    float Gain() const;
    void OnLoaded() override;

    Ref<AudioMixerGroup> parent;
    /// In decibels.
    float volume = 0;
    /// The name by which the mixer exposes the volume.
    std::string parameter;
};

/// A set of groups whose volumes are set by the names of their parameters.
class AudioMixer : public Record {
    ENGINE_TYPE(AudioMixer, Record)

public:
    /// False when no group exposes that parameter.
    bool SetVolume(std::string_view parameter, float decibels);
    /// Exactly what was set.
    std::optional<float> GetVolume(std::string_view parameter) const;
    Ref<AudioMixerGroup> FindGroup(std::string_view name) const;

private:
    Ref<AudioMixerGroup> Exposing(std::string_view parameter) const;

    std::vector<Ref<AudioMixerGroup>> _groups;
};

} // namespace engine
