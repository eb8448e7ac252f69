/*
 * Passes a bound call on to the particle system, which must be set by then.
 */
#include "ui/widgets/effects/TriggerPFX.h"

#include "engine/particles/ParticleSystem.h"

ENGINE_DESCRIBE(TriggerPFX, type) {
    type.Field("PFXToTrigger", &TriggerPFX::PFXToTrigger).Method("TriggerThisPFX", &TriggerPFX::TriggerThisPFX);
}

void TriggerPFX::TriggerThisPFX() {
    PFXToTrigger->Play();
}
