#pragma once

#include "engine/Engine.h"

namespace engine {
class Animator;
class ParticleSystem;
} // namespace engine

/// Turns its object steadily.
class LevelSpinner : public Component {
    ENGINE_TYPE(LevelSpinner, Component)

private:
    void OnFrame() override;

    /// Degrees a second about each axis.
    Vector3 _spinSpeed{0};
    Vector3 _rotation{0};
};

/// Marks scenery that never moves.
class LevelStaticObject : public Component {
    ENGINE_TYPE(LevelStaticObject, Component)
};

/// Switches a lamp's cone of light off unless it is night.
class WhiteLightCone : public Component {
    ENGINE_TYPE(WhiteLightCone, Component)

private:
    void OnFirstFrame() override;
    bool ShouldShine() const;

    bool _isAlwaysOn = false;
    bool _isOffInLowFidelity = false;
};

/// Starts a prop's idle loop at a random phase, so that a row of them does not move in step.
class RandomAnimationStartTime : public Component {
    ENGINE_TYPE(RandomAnimationStartTime, Component)

private:
    void OnFirstFrame() override;

    float randStartTimeNormalized = 0;
    Ref<Animator> thisAnimator;
};

/// Plays its particles once, and then destroys its object.
class PlayFxAndDestroy : public Component {
    ENGINE_TYPE(PlayFxAndDestroy, Component)

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<ParticleSystem> _fxParticles;
};
