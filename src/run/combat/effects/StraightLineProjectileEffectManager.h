/*
 * Keeps a pool of ready-built tracers and a small fixed array of requests that wait for their
 * time. OnCreate fills the pool from the base tracer, so it has to run before any tracer is asked
 * for.
 */
#pragma once

#include "run/combat/effects/EffectPool.h"
#include "run/combat/effects/StraightLineProjectileEffect.h"

/// The pool of tracers.
class StraightLineProjectileEffectManager : public Component {
    ENGINE_TYPE(StraightLineProjectileEffectManager, Component)

public:
    using TypeSettings = ProjectileEffectsManager::TypeSettings;

    void Make(Vector3 start, Vector3 end, const TypeSettings& settings);
    /// Starts from wherever `start` is by then.
    void MakeWithDelay(Ref<Transform> start, Vector3 end, float delay, const TypeSettings& settings);
    void Reset();
    void WorldOffset(float x) { _straightLineEffects.WorldOffset(x); }

private:
    static constexpr int DELAYED_CACHE_SIZE = 5;

    /// A tracer that is yet to be made.
    struct DelayedEffect {
        bool _active = false;
        Ref<Transform> _startTransform;
        Vector3 _endPosition;
        // A point on the Time::Now() clock, not a time left.
        float _makeTime = 0;
        // A copy, so the caller's settings may change or go before the tracer is made.
        TypeSettings _settings;
    };

    void OnCreate() override { _straightLineEffects.Build(*_straightLineEffectBase, _numStraightLineEffects); }
    void OnLateFrame() override;

    int _numStraightLineEffects = 0;
    Ref<StraightLineProjectileEffect> _straightLineEffectBase;

    EffectPool<StraightLineProjectileEffect> _straightLineEffects;
    std::array<DelayedEffect, DELAYED_CACHE_SIZE> _delayedEffects;
};
