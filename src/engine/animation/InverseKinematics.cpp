#include "engine/animation/InverseKinematics.h"

#include "engine/animation/Animator.h"

namespace engine {
namespace {

constexpr float WIDEST_HEAD_TURN = 80;
/// A limb stops short of straight, where its elbow would have no side to bend to.
constexpr float LONGEST_REACH = 0.999f;

/// Turns a bone by the least that takes one of its directions to another.
void Swing(Transform& bone, Vector3 from, Vector3 to) {
    bone.SetRotation(Math::FromToRotation(from, to) * bone.Rotation());
}

} // namespace

IkRig::IkRig(const Animator& animator)
    : _head(animator.Bone("Head")), _upperArm(animator.Bone("UpperArmR")), _forearm(animator.Bone("ForearmR")),
      _hand(animator.Bone("HandR")) {}

void IkRig::Solve(const IkGoals& goals) const {
    if (_head && goals.lookAtWeight > 0) {
        Look(goals.lookAt, goals.lookAtWeight);
    }
    if (!_upperArm || !_forearm || !_hand) {
        return;
    }
    if (goals.rightHandPositionWeight > 0) {
        Reach(goals);
    }
    if (goals.rightHandRotationWeight > 0) {
        _hand->SetRotation(Math::Slerp(_hand->Rotation(), goals.rightHandRotation, goals.rightHandRotationWeight));
    }
}

void IkRig::Look(Vector3 point, float weight) const {
    const Vector3 forward = _head->Forward();
    const Vector3 wanted = point - _head->Position();
    const float turn = std::min(Math::Angle(forward, wanted), WIDEST_HEAD_TURN) * Math::Clamp01(weight);
    Swing(*_head, forward, Math::RotateTowards(forward, wanted, turn));
}

void IkRig::Reach(const IkGoals& goals) const {
    const Vector3 shoulder = _upperArm->Position();
    const Vector3 elbow = _forearm->Position();
    const Vector3 hand = _hand->Position();
    const float upper = glm::distance(shoulder, elbow);
    const float lower = glm::distance(elbow, hand);

    const Vector3 toGoal = Math::Lerp(hand, goals.rightHandPosition, goals.rightHandPositionWeight) - shoulder;
    const Vector3 along = Math::Normalised(toGoal);
    const float reach = Math::Clamp(glm::length(toGoal), std::abs(upper - lower), (upper + lower) * LONGEST_REACH);
    if (along == Vector3(0) || !(reach > 0)) {
        return;
    }

    // The elbow lies on a circle about the line to the goal; the pose and the hint choose the place on it.
    const auto sideOf = [&](Vector3 point) { return Math::Normalised(Math::ProjectOnPlane(point - shoulder, along)); };
    const Vector3 hinted = Math::Lerp(sideOf(elbow), sideOf(goals.rightElbowHint), goals.rightElbowHintWeight);
    const Vector3 side = sideOf(shoulder + (Math::Normalised(hinted) != Vector3(0) ? hinted : Axis::DOWN));
    const float toCircle = (upper * upper - lower * lower + reach * reach) / (2 * reach);
    const float circleRadius = std::sqrt(std::max(upper * upper - toCircle * toCircle, 0.0f));

    Swing(*_upperArm, elbow - shoulder, along * toCircle + side * circleRadius);
    const Vector3 newElbow = _forearm->Position();
    Swing(*_forearm, _hand->Position() - newElbow, shoulder + along * reach - newElbow);
}

} // namespace engine
