#pragma once

#include "engine/Engine.h"

namespace engine {
class AudioSource;
}

/// The engine noise of something that flies: one looping sound that follows it.
class LoopingSound {
public:
    /// Does nothing while it sounds already.
    void Start(std::string_view soundGroup, Transform& source);
    void Stop();

private:
    Ref<AudioSource> _audioSource;
};
