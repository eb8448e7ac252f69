/*
 * Steers a figure's head and right hand towards a target through the animator's IK callback, and
 * on a separate timer spawns short-lived copies of an explosion. The two parts share no state.
 */
#include "devtools/showcase/EngineShowcase.h"

namespace {

constexpr float EXPLOSION_INTERVAL = 4;
constexpr float HAND_DISTANCE = 0.5f;
constexpr float LOOK_WEIGHT = 0.5f;

} // namespace

ENGINE_DESCRIBE(EngineShowcase, type) {
    type.Field("_shoulder", &EngineShowcase::_shoulder)
        .Field("_target", &EngineShowcase::_target)
        .Field("_explosion", &EngineShowcase::_explosion)
        .Field("_explosionCount", &EngineShowcase::_explosionCount)
        .Method("Explode", &EngineShowcase::Explode);
}

void EngineShowcase::OnFirstFrame() {
    // The first explosion comes without delay, and the next ones every four seconds.
    CallRepeatedly("Explode", 0, EXPLOSION_INTERVAL, {this, &EngineShowcase::Explode});
}

void EngineShowcase::OnAnimatorIk(IkGoals& goals) {
    // The ray runs from the shoulder to the target, so the hand is placed on that line and turned
    // along it.
    const Ray aim(_shoulder->Position(), _target->Position() - _shoulder->Position());
    goals.lookAt = _target->Position();
    goals.lookAtWeight = LOOK_WEIGHT;
    goals.rightHandPosition = aim.PointAt(HAND_DISTANCE);
    goals.rightHandPositionWeight = 1;
    goals.rightHandRotation = Math::LookRotation(aim.direction);
    goals.rightHandRotationWeight = 1;
}

void EngineShowcase::Explode() {
    const Ref<SceneObject> copy = Instantiate(*_explosion);
    // The template is inactive and so is its copy, which would stay unseen without this.
    copy->SetActive(true);
    // A copy lives as long as the gap between explosions, so copies do not pile up.
    Destroy(copy, EXPLOSION_INTERVAL);
    ++_explosionCount;
}
