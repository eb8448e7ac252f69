/*
 * Works out how loud a chain of mixer groups is, and lets game code set volumes by parameter name.
 * Gains are computed afresh at each call, so a new volume counts from the next mix of a source.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/reflect/Describe.h"

#include <cmath>

namespace engine {

ENGINE_DESCRIBE(AudioMixerGroup, type) {
    type.Field("parent", &AudioMixerGroup::parent)
        .Field("volume", &AudioMixerGroup::volume)
        .Field("parameter", &AudioMixerGroup::parameter);
}

ENGINE_DESCRIBE(AudioMixer, type) {
    type.Field("_groups", &AudioMixer::_groups);
}

float AudioMixerGroup::Gain() const {
    constexpr float DECIBELS_PER_DECADE = 20;
    // -20 dB gives 0.1. At -80 the formula would still give 0.0001, so silence is made an exact 0.
    const float own = volume > SILENCE ? std::pow(10.0f, volume / DECIBELS_PER_DECADE) : 0;
    // Ends at a group without a parent, so parents must not form a ring.
    return parent ? own * parent->Gain() : own;
}

void AudioMixerGroup::OnLoaded() {
    for (const AudioMixerGroup* above = parent; above != nullptr; above = above->parent) {
        if (above == this) {
            // Cut before throwing, so the ring is broken even if the group stays in use.
            parent = nullptr;
            throw ContentError("a mixer group cannot play into itself");
        }
    }
}

bool AudioMixer::SetVolume(std::string_view parameter, float decibels) {
    const Ref<AudioMixerGroup> group = Exposing(parameter);
    if (group) {
        group->volume = decibels;
    }
    return group != nullptr;
}

std::optional<float> AudioMixer::GetVolume(std::string_view parameter) const {
    const Ref<AudioMixerGroup> group = Exposing(parameter);
    return group ? std::optional(group->volume) : std::nullopt;
}

Ref<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const {
    for (const Ref<AudioMixerGroup>& group : _groups) {
        if (group && group->Name() == name) {
            return group;
        }
    }
    return nullptr;
}

Ref<AudioMixerGroup> AudioMixer::Exposing(std::string_view parameter) const {
    for (const Ref<AudioMixerGroup>& group : _groups) {
        // Without the check for empty, an empty name would match the first group that exposes
        // nothing.
        if (group && !parameter.empty() && group->parameter == parameter) {
            return group;
        }
    }
    return nullptr;
}

} // namespace engine
