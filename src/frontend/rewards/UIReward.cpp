/*
 * Moves an icon along an arc, scales it on the way, and removes it on arrival. The two Initialise
 * methods differ in their sideways shift and in the data bound into the callback; both then go
 * through Launch. From there OnFrame advances a progress value from 0 to 1, Place turns it into
 * position and scale, and Arrive runs the callback and destroys the icon.
 */
#include "frontend/rewards/UIReward.h"

#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"

namespace {

constexpr float LARGEST_MENU_SHIFT = 50;
constexpr float RESULTS_SHIFT = -200;
constexpr float TRAIL_SECONDS = 1;

} // namespace

ENGINE_DESCRIBE(FlyingIcon, type) {
    type.Field("_scaleCurve", &FlyingIcon::_scaleCurve);
}

ENGINE_DESCRIBE(UIReward, type) {}

ENGINE_DESCRIBE(UIResultsReward, type) {
    type.Field("_rotateSpeed", &UIResultsReward::_rotateSpeed);
}

void FlyingIcon::Launch(const Flight& flight, Callback<> onArrival) {
    _flight = flight;
    _time = 0;
    _endFunc = std::move(onArrival);
    // Placed at once, so the icon doesn't appear at its template position before the first frame.
    Place();
}

void FlyingIcon::OnFirstFrame() {
    _particles = Owner().GetComponentInChildren<ParticleSystem>();
}

void FlyingIcon::OnFrame() {
    // Progress is a fraction of the flight, so `timeSpan` must be above zero. The clamp makes the
    // last placement land exactly on the target.
    _time = std::min(_time + Time::Delta() / _flight.timeSpan, 1.0f);
    Place();
    if (_time >= 1) {
        Arrive();
    }
}

void FlyingIcon::Place() {
    // The sine is 0 at both ends and 1 halfway, so the shift never moves the end points. With a
    // shift of -200, a quarter of the way gives about -141.
    const Vector2 arc(std::sin(_time * Math::PI) * _flight.xShift, 0);
    GetTransform().SetLocalPosition(Vector3(Math::Lerp(_flight.srcPos, _flight.dstPos, _time) + arc, 0));
    const float extraScale = _scaleCurve.IsEmpty() ? 1 : _scaleCurve.Evaluate(_time);
    GetTransform().SetLocalScale(Vector3(Math::Lerp(_flight.srcScale, _flight.dstScale, _time) * extraScale));
}

void FlyingIcon::Arrive() {
    _endFunc.Take()();
    if (_particles) {
        // The trail outlives the icon.
        _particles->Stop();
        // Detached before the icon is destroyed, and kept at its place in the world, so the trail
        // fades where the icon landed.
        _particles->Owner().SetParent(Owner().Parent(), eKeep::WORLD);
        Destroy(&_particles->Owner(), TRAIL_SECONDS);
    }
    Destroy(&Owner());
}

void UIReward::Initialise(Vector2 srcPos, Vector2 dstPos, float timeSpan, float srcScale, float dstScale, int data,
                          int data2, OnRewardEnd endFunc) {
    const float shift = Random::Range(-LARGEST_MENU_SHIFT, LARGEST_MENU_SHIFT);
    Launch({srcPos, dstPos, timeSpan, srcScale, dstScale, shift}, [=] { endFunc(data, data2); });
}

void UIResultsReward::Initialise(Vector2 srcPos, Vector2 dstPos, float timeSpan, float srcScale, float dstScale,
                                 int data, OnRewardEnd endFunc) {
    Launch({srcPos, dstPos, timeSpan, srcScale, dstScale, RESULTS_SHIFT}, [=] { endFunc(data); });
}

void UIResultsReward::OnFrame() {
    // Spins on unscaled time, so it keeps turning when game time is slowed, while the flight
    // itself slows down. It comes before the base call, which may destroy the icon.
    GetTransform().Rotate({0, 0, _rotateSpeed * Time::UnscaledDelta()});
    FlyingIcon::OnFrame();
}
