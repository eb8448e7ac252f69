#pragma once

#include "foundation/camera/CameraState.h"
#include "foundation/math/Easing.h"

namespace BraskoEngine {

/// Eases a camera from one state to another, as its owner updates it.
class CameraBlend {
public:
    /// Puts the camera into the start state at once.
    CameraBlend(Camera& blendCamera, const CameraState& start, const CameraState& target, float duration,
                Easing::EaseType easeType, Callback<> onComplete = {});

    /// Calls `onComplete` on every update from the end onwards.
    void Update(float dt);
    /// For a target that moves.
    void Update(const Camera& target, float dt);

private:
    Ref<Camera> _blendCamera;
    float _duration;
    Easing::EaseType _easeType;
    Callback<> _onComplete;
    CameraState _startState;
    CameraState _targetState;
    CameraState _blendState;
    float _clock = 0;
};

} // namespace BraskoEngine
