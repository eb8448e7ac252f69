/*
 * Moves one progress value between 0 and 1 and uses it directly as the parachute's scale. Deploy
 * and Retract only set the flag, so either can interrupt the other and the size carries on from
 * where it was.
 */
#include "run/heroine/effects/ParachuteController.h"

#include "run/heroine/effects/EffectHelpers.h"

namespace {

constexpr float DEPLOY_TIME = 0.25f;
constexpr float RETRACT_TIME = 0.15f;
constexpr float FLUTTER = 0.5f;
constexpr float RISE_FLUTTER_SPEED = 3;
constexpr float SWAY_FLUTTER_SPEED = 1.5f;
constexpr float SWAY_SEED = 0.123f;

} // namespace

ENGINE_DESCRIBE(ParachuteController, type) {
    type.Field("_visualObject", &ParachuteController::_visualObject)
        .Field("_connectionTransform", &ParachuteController::_connectionTransform);
}

void ParachuteController::OnCreate() {
    _visualObject->SetActive(false);
}

void ParachuteController::OnLateFrame() {
    if (!_deploy && _deploymentProgress <= 0) {
        return;
    }
    // The negative time turns the same sum into shrinking: opening takes 0.25 seconds and closing
    // 0.15.
    _deploymentProgress = Math::Clamp01(_deploymentProgress + Time::Delta() / (_deploy ? DEPLOY_TIME : -RETRACT_TIME));
    // The frame that reaches zero hides the parachute; later ones return early until it is
    // deployed again.
    _visualObject->SetActive(_deploy || _deploymentProgress > 0);

    GetTransform().SetLocalScale(Vector3(_deploymentProgress));
    GetTransform().SetPosition(_connectionTransform->Position());
    // Each wander adds at most 0.25 either way to a forward part of 1, so it keeps pointing along
    // the track.
    GetTransform().SetForward({1, EffectHelpers::Wander(RISE_FLUTTER_SPEED, 0) * FLUTTER,
                               EffectHelpers::Wander(SWAY_FLUTTER_SPEED, SWAY_SEED) * FLUTTER});
}
