#pragma once

#include "engine/Engine.h"

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

/// One looping sound that follows something as it moves: an engine, a buzz, a siren. Others may stop it too (a revive
/// stops every looping sound), and the player it had may carry another sound by then, so it is stopped only while it is
/// still its own.
class LoopingSound {
public:
    /// Does nothing while it sounds already; starts again once someone else has stopped it.
    void Start(std::string_view soundGroup, Transform& source);
    void Stop();
    /// Lets go of the sound without stopping it.
    void Forget();
    bool IsSounding() const;
    /// The player, for its volume and pitch, while it still plays this sound; else empty.
    Ref<AudioSource> Source() const;

private:
    Ref<AudioSource> _audioSource;
    Ref<AudioClip> _clip;
};
