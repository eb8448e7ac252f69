/*
 * Keeps the curves of the scenery animations in a table and evaluates them at a given time.
 * `LevelDynamicObject` fetches an entry through the static instance, which `OnCreate` sets, and
 * poses its animated part from the position and the degrees.
 */
#include "run/world/scenery/AnimationCurves.h"

ENGINE_DESCRIBE(AnimationCurves::AnimationValues, type) {
    type.Field("_name", &AnimationValues::_name)
        .Field("_animation", &AnimationValues::_animation)
        .Field("_speed", &AnimationValues::_speed)
        .Field("_endTime", &AnimationValues::_endTime)
        .Field("_moveX", &AnimationValues::_moveX)
        .Field("_moveY", &AnimationValues::_moveY)
        .Field("_moveZ", &AnimationValues::_moveZ)
        .Field("_rotateX", &AnimationValues::_rotateX)
        .Field("_rotateY", &AnimationValues::_rotateY)
        .Field("_rotateZ", &AnimationValues::_rotateZ);
}

Vector3 AnimationCurves::AnimationValues::PositionAt(float time) const {
    return {_moveX.Evaluate(time), _moveY.Evaluate(time), _moveZ.Evaluate(time)};
}

Vector3 AnimationCurves::AnimationValues::DegreesAt(float time) const {
    // A curve value of 0.25 is a quarter turn and becomes 90 degrees.
    return Vector3(_rotateX.Evaluate(time), _rotateY.Evaluate(time), _rotateZ.Evaluate(time)) * 360.0f;
}

ENGINE_DESCRIBE(AnimationCurves, type) {
    type.Field("_animations", &AnimationCurves::_animations);
}

void AnimationCurves::OnCreate() {
    _instance = this;
}

const AnimationCurves::AnimationValues& AnimationCurves::GetAnim(LevelDynamicObject::eAnimations animation) const {
    // The enum's value is the index, so the rows must keep the enum's order. A value beyond the
    // table makes `at` throw.
    return _animations.at(static_cast<std::size_t>(animation));
}
