/*
 * Turns the six convenient ways to ask for a sound into two virtual calls, one for one-shots and
 * one for loops, so that an implementation has a single entry for each kind. The place is encoded
 * in two arguments: a null target with a zero vector is the world's origin, a null target with a
 * vector is that position, and a target means following, with the vector left at zero.
 */
#include "shell/sound/ISoundFacade.h"

Ref<AudioSource> ISoundFacade::PlayOneShotSFX(std::string_view soundGroupID, const SoundOptions& options) {
    return HandleOneShotCreation(soundGroupID, nullptr, Vector3(0), options);
}

Ref<AudioSource> ISoundFacade::PlayOneShotSFX(std::string_view soundGroupID, Vector3 location,
                                              const SoundOptions& options) {
    return HandleOneShotCreation(soundGroupID, nullptr, location, options);
}

Ref<AudioSource> ISoundFacade::PlayOneShotSFX(std::string_view soundGroupID, Transform& followTarget,
                                              const SoundOptions& options) {
    return HandleOneShotCreation(soundGroupID, &followTarget, Vector3(0), options);
}

Ref<AudioSource> ISoundFacade::PlayLoopingSFX(std::string_view soundGroupID, const SoundOptions& options) {
    return HandleLoopingCreation(soundGroupID, nullptr, Vector3(0), options);
}

Ref<AudioSource> ISoundFacade::PlayLoopingSFX(std::string_view soundGroupID, Vector3 location,
                                              const SoundOptions& options) {
    return HandleLoopingCreation(soundGroupID, nullptr, location, options);
}

Ref<AudioSource> ISoundFacade::PlayLoopingSFX(std::string_view soundGroupID, Transform& followTarget,
                                              const SoundOptions& options) {
    return HandleLoopingCreation(soundGroupID, &followTarget, Vector3(0), options);
}
