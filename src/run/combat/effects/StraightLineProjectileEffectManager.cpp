/*
 * Hands out tracers from a pool, at once or after a delay. A delayed request waits in a fixed
 * array of slots, which OnLateFrame scans for those that are due and passes to Make.
 */
#include "run/combat/effects/StraightLineProjectileEffectManager.h"

ENGINE_DESCRIBE(StraightLineProjectileEffectManager, type) {
    type.Field("_numStraightLineEffects", &StraightLineProjectileEffectManager::_numStraightLineEffects)
        .Field("_straightLineEffectBase", &StraightLineProjectileEffectManager::_straightLineEffectBase);
}

void StraightLineProjectileEffectManager::Make(Vector3 start, Vector3 end, const TypeSettings& settings) {
    if (const Ref<StraightLineProjectileEffect> tracer = _straightLineEffects.Take()) {
        tracer->Activate(start, end, settings);
    }
}

void StraightLineProjectileEffectManager::MakeWithDelay(Ref<Transform> start, Vector3 end, float delay,
                                                        const TypeSettings& settings) {
    // With all five slots taken, the request is dropped.
    for (DelayedEffect& slot : _delayedEffects) {
        if (!slot._active) {
            slot = {true, start, end, Time::Now() + delay, settings};
            return;
        }
    }
}

void StraightLineProjectileEffectManager::OnLateFrame() {
    for (DelayedEffect& slot : _delayedEffects) {
        if (slot._active && Time::Now() >= slot._makeTime) {
            slot._active = false;
            // The end was fixed at the request; only the start is read now.
            Make(slot._startTransform->Position(), slot._endPosition, slot._settings);
        }
    }
}

void StraightLineProjectileEffectManager::Reset() {
    _straightLineEffects.Reset();
    // Otherwise a waiting tracer would still appear after the reset.
    _delayedEffects.fill({});
}
