#pragma once

#include "engine/Engine.h"
#include "engine/animation/InverseKinematics.h"

/// Runs the development scene of that name: aims the figure below it at a target, and throws debris again and again.
class EngineShowcase : public Component, public IAnimatorIk {
    ENGINE_TYPE(EngineShowcase, Component)

private:
    void OnFirstFrame() override;
    void OnAnimatorIk(IkGoals& goals) override;
    void Explode();

    Ref<Transform> _shoulder;
    Ref<Transform> _target;
    /// Switched off; each explosion is a copy of it.
    Ref<SceneObject> _explosion;
    int _explosionCount = 0;
};
