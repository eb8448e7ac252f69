#include "foundation/scene/SmoothedTransform.h"

#include "foundation/math/MathHelper.h"

using BraskoEngine::EUpdateType;

ENGINE_DESCRIBE(SmoothedTransform::SmoothingSpec, type) {
    type.Field("_type", &SmoothingSpec::_type).Field("_param", &SmoothingSpec::_param);
}

ENGINE_DESCRIBE(SmoothedTransform, type) {
    type.Field("_targetTransform", &SmoothedTransform::_targetTransform)
        .Field("_updateType", &SmoothedTransform::_updateType)
        .Field("_smoothingSpecPosX", &SmoothedTransform::_smoothingSpecPosX)
        .Field("_smoothingSpecPosY", &SmoothedTransform::_smoothingSpecPosY)
        .Field("_smoothingSpecPosZ", &SmoothedTransform::_smoothingSpecPosZ)
        .Field("_smoothingSpecRotX", &SmoothedTransform::_smoothingSpecRotX)
        .Field("_smoothingSpecRotY", &SmoothedTransform::_smoothingSpecRotY)
        .Field("_smoothingSpecRotZ", &SmoothedTransform::_smoothingSpecRotZ);
}

float SmoothedTransform::SmoothingSpec::SmoothLinear(float current, float target, float dt) const {
    switch (_type) {
    case ESmoothingType::NO_SMOOTH:
        return target;
    case ESmoothingType::EXP:
        return current - (current - target) * _param;
    case ESmoothingType::LAMBDA:
        return MathHelper::LambdaApproach(current, target, _param, dt);
    default:
        return current;
    }
}

float SmoothedTransform::SmoothingSpec::SmoothAngle(float current, float target, float dt) const {
    return SmoothLinear(Math::DeltaAngle(target, current), 0, dt) + target;
}

void SmoothedTransform::OnFrame() {
    FollowIf(EUpdateType::UPDATE);
}

void SmoothedTransform::OnStep() {
    FollowIf(EUpdateType::FIXED_UPDATE);
}

void SmoothedTransform::OnLateFrame() {
    FollowIf(EUpdateType::LATE_UPDATE);
}

void SmoothedTransform::FollowIf(EUpdateType updateType) {
    if (updateType != _updateType || !_targetTransform) {
        return;
    }
    const std::array positionSpecs{_smoothingSpecPosX, _smoothingSpecPosY, _smoothingSpecPosZ};
    const std::array rotationSpecs{_smoothingSpecRotX, _smoothingSpecRotY, _smoothingSpecRotZ};
    const Vector3 targetPosition = _targetTransform->Position();
    const Vector3 targetAngles = _targetTransform->EulerAngles();
    Vector3 position = GetTransform().Position();
    Vector3 angles = GetTransform().EulerAngles();
    for (int axis = 0; axis < Vector3::length(); ++axis) {
        position[axis] = positionSpecs[axis].SmoothLinear(position[axis], targetPosition[axis], Time::Delta());
        angles[axis] = rotationSpecs[axis].SmoothAngle(angles[axis], targetAngles[axis], Time::Delta());
    }
    GetTransform().SetPosition(position);
    GetTransform().SetEulerAngles(angles);
}
