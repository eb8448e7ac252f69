#pragma once

#include "engine/Engine.h"
#include "foundation/math/Easing.h"

/// Swells its object and shrinks it back, when asked to.
class ScalePopper : public Component {
    ENGINE_TYPE(ScalePopper, Component)

public:
    /// Pops an object with a popper that removes itself afterwards.
    static void Pop(SceneObject& object, float popScale, float popTime, float unpopTime, Easing::EaseType popEasing,
                    Easing::EaseType unpopEasing, Callback<> onEnd = {});

    /// Starts over, if it is popping already.
    void TriggerPop(Callback<> onEnd = {});

private:
    void OnCreate() override;
    void OnFrame() override;
    void AdvancePop();

    float _popScale = 2;
    float _popTime = 0;
    float _unpopTime = 0.2f;
    Easing::EaseType _popEasing = Easing::EaseType::EaseInSine;
    Easing::EaseType _unpopEasing = Easing::EaseType::EaseInSine;

    Vector3 _baseScale{1};
    float _currentScale = 1;
    float _popClock = 0;
    bool _isPopping = false;
    Event<> _onNextPopEnd;
};
