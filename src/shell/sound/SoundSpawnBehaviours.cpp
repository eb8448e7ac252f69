/*
 * Looks spawn behaviours up by name, and steps up the volume or pitch of a sound that is asked for
 * again while a player still has it.
 */
#include "shell/sound/SoundSpawnBehaviours.h"

#include "engine/audio/AudioSource.h"

namespace {

constexpr float VOLUME_STEP = 0.1f;
constexpr float PITCH_STEP = 0.1f;

} // namespace

std::shared_ptr<const SoundSpawnBehaviourBase> SoundSpawnBehaviourBase::Find(std::string_view name) {
    const auto entry = _allBehaviours.find(name);
    // An unknown name gives null, so the result must be tested before use.
    return entry != _allBehaviours.end() ? entry->second : nullptr;
}

void SoundSpawnBehaviourIncreaseExistingVolume::OnSoundContinue(engine::AudioSource& source) const {
    // Steps add up: a volume of 0.5 becomes 0.6 on the first repeat and 0.7 on the second.
    source.SetVolume(source.Volume() + VOLUME_STEP);
}

void SoundSpawnBehaviourIncreasePitch::OnSoundContinue(engine::AudioSource& source) const {
    source.pitch += PITCH_STEP;
}

void SoundSpawnBehaviourRegistrar::Register() {
    SoundSpawnBehaviourBase::Register<SoundSpawnBehaviourBase>();
    SoundSpawnBehaviourBase::Register<SoundSpawnBehaviourRetrigger>();
    SoundSpawnBehaviourBase::Register<SoundSpawnBehaviourIncreaseExistingVolume>();
    SoundSpawnBehaviourBase::Register<SoundSpawnBehaviourIncreasePitch>();
}
