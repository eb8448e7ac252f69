#pragma once

#include "engine/math/Curve.h"
#include "run/world/scenery/LevelDynamicObject.h"

/// The scene's table of the bounces and wobbles of moving scenery.
class AnimationCurves : public Component {
    ENGINE_TYPE(AnimationCurves, Component)

public:
    /// One animation. Its place in the table decides which it is; the name and `_animation` are labels.
    struct AnimationValues {
        ENGINE_STRUCT(AnimationValues)

        Vector3 PositionAt(float time) const;
        Vector3 DegreesAt(float time) const;

        std::string _name;
        LevelDynamicObject::eAnimations _animation = LevelDynamicObject::eAnimations::NONE;
        float _speed = 1;
        float _endTime = 0;
        Curve _moveX;
        Curve _moveY;
        Curve _moveZ;
        /// In whole turns.
        Curve _rotateX;
        Curve _rotateY;
        Curve _rotateZ;
    };

    static Ref<AnimationCurves> _pInstance() { return _instance; }

    const AnimationValues& GetAnim(LevelDynamicObject::eAnimations animation) const;

private:
    void OnCreate() override;

    static inline Ref<AnimationCurves> _instance;

    std::vector<AnimationValues> _animations;
};
