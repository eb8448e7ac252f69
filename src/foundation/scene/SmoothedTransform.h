#pragma once

#include "engine/Engine.h"
#include "foundation/lifecycle/EUpdateType.h"

/// Makes its object follow another, with its own smoothing for each axis of position and rotation.
class SmoothedTransform : public Component {
    ENGINE_TYPE(SmoothedTransform, Component)

public:
    /// EXP covers a fixed fraction of the way at each update; LAMBDA has a half-life in seconds.
    enum class ESmoothingType { IGNORE, NO_SMOOTH, EXP, LAMBDA };

    /// How one axis follows.
    struct SmoothingSpec {
        ENGINE_STRUCT(SmoothingSpec)

        float SmoothLinear(float current, float target, float dt) const;
        /// Takes the short way round.
        float SmoothAngle(float current, float target, float dt) const;

        ESmoothingType _type = ESmoothingType::IGNORE;
        float _param = 0;
    };

    void SetTarget(Transform* newTarget) { _targetTransform = newTarget; }

private:
    void OnFrame() override;
    void OnStep() override;
    void OnLateFrame() override;

    void FollowIf(BraskoEngine::EUpdateType updateType);

    Ref<Transform> _targetTransform;
    BraskoEngine::EUpdateType _updateType = BraskoEngine::EUpdateType::UPDATE;
    SmoothingSpec _smoothingSpecPosX;
    SmoothingSpec _smoothingSpecPosY;
    SmoothingSpec _smoothingSpecPosZ;
    SmoothingSpec _smoothingSpecRotX;
    SmoothingSpec _smoothingSpecRotY;
    SmoothingSpec _smoothingSpecRotZ;
};
