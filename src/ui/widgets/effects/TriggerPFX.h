#pragma once

#include "engine/Engine.h"

namespace engine {
class ParticleSystem;
} // namespace engine

/// Lets a button or a clip's event play a particle system.
class TriggerPFX : public Component {
    ENGINE_TYPE(TriggerPFX, Component)

public:
    void TriggerThisPFX();

    Ref<ParticleSystem> PFXToTrigger;
};
