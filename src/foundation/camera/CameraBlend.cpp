/*
 * Moves a camera between two stored states by advancing a clock and writing the eased mix to the
 * camera at each update. The start state stays fixed, while the target can be refreshed before a
 * step.
 */
#include "foundation/camera/CameraBlend.h"

namespace BraskoEngine {

CameraBlend::CameraBlend(Camera& blendCamera, const CameraState& start, const CameraState& target, float duration,
                         Easing::EaseType easeType, Callback<> onComplete)
    : _blendCamera(&blendCamera), _duration(duration), _easeType(easeType), _onComplete(std::move(onComplete)),
      _startState(start), _targetState(target), _blendState(start) {
    _blendState.CopyTo(blendCamera);
}

void CameraBlend::Update(float dt) {
    _clock = std::min(_clock + dt, _duration);
    // A zero duration would leave nothing to divide by, so the first update goes straight to the
    // target and completes.
    const float progress = _duration > 0 ? Easing::CalculateTime(_easeType, _clock, _duration) : 1;
    _blendState.Lerp(_startState, _targetState, progress);
    _blendState.CopyTo(*_blendCamera);
    if (_clock >= _duration) {
        _onComplete();
    }
}

void CameraBlend::Update(const Camera& target, float dt) {
    _targetState.CopyFrom(target);
    Update(dt);
}

} // namespace BraskoEngine
