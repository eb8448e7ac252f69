/*
 * Derives the bubble's scale, turn and opacity from the game clock at each call, so it moves only
 * while its owner keeps calling.
 */
#include "run/heroine/effects/ArmourSphere.h"

#include "engine/render/MeshRenderer.h"

#include <cmath>

namespace {

constexpr float THROB_DEPTH = 0.05f;
constexpr float THROB_SPEED = 10;
constexpr Vector3 DEGREES_PER_SECOND{0, 300, 200};
constexpr float FULL_ALPHA = 0.5f;

} // namespace

ENGINE_DESCRIBE(ArmourSphere, type) {}

void ArmourSphere::OnCreate() {
    _baseScale = GetTransform().LocalScale();
    Owner().SetActive(false);
}

void ArmourSphere::SetEffectTime(float normalisedAmount) {
    Owner().SetActive(normalisedAmount > 0);
    if (normalisedAmount <= 0) {
        return;
    }
    // The scale swings between 0.9 and 1 times the base, which is kept apart so that the changes
    // do not build up.
    GetTransform().SetLocalScale(_baseScale * (1 - THROB_DEPTH + THROB_DEPTH * std::sin(Time::Now() * THROB_SPEED)));
    GetTransform().SetEulerAngles(DEGREES_PER_SECOND * Time::Now());
    GetComponent<MeshRenderer>()->SetTint(Colors::WHITE.WithAlpha(Math::Clamp01(normalisedAmount * FULL_ALPHA)));
}
