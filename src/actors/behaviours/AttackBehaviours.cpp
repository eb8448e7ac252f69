/*
 * Decides when an actor with a target turns and strikes. In both behaviours OnUpdate turns the
 * actor and OnFixedUpdate asks the brain for an attack, so a request depends on the turning having
 * brought the target ahead.
 */
#include "actors/behaviours/AttackBehaviours.h"

#include "actors/brain/BrainActorBase.h"
#include "actors/core/ActorLogicBase.h"
#include "foundation/GlobalDefines.h"

namespace BraskoActor {

namespace {

constexpr float FIRE_ANGLE = 25;
constexpr int RANGED_ATTACK_ID = 1;
constexpr float MELEE_FACING_TOLERANCE = 0.15f;

} // namespace

bool BehaveAttackRangedCore::_pShouldUpdate() const {
    return BehaveBase::_pShouldUpdate() && _pAllegiance() != eAllegiance::NEUTRAL;
}

// A player's own actor is neither turned nor made to fire by this behaviour.
bool BehaveAttackRangedCore::ShouldAim() const {
    return !_pOwnerActor()->_pIsPlayer() && _ownerBrain->_pHasTargetValid();
}

void BehaveAttackRangedCore::OnUpdate() {
    if (ShouldAim()) {
        FaceTarget();
    }
}

void BehaveAttackRangedCore::OnFixedUpdate() {
    if (ShouldAim() &&
        Math::Angle(_ownerBrain->_pTargetInfo()._dirToTarget, _ownerBrain->_pOurForward()) <= FIRE_ANGLE) {
        _ownerBrain->RequestAttack(RANGED_ATTACK_ID);
    }
}

void BehaveAttackMeleeCore::OnUpdate() {
    // With ranged attacks present this behaviour leaves the turning alone, but it still requests
    // melee attacks below.
    if (!_ownerBrain->_pHasAttacksRanged() && _ownerBrain->_pHasTargetValid()) {
        FaceTarget();
    }
}

void BehaveAttackMeleeCore::OnFixedUpdate() {
    const TargetInfo& target = _ownerBrain->_pTargetInfo();
    if (!_ownerBrain->_pHasTargetValid() || target._distToTarget > _rangeMelee) {
        return;
    }
    const Vector3 forward = _ownerBrain->_pOurForward();
    // Height is ignored. With forward (0, 0, 1), a direction of x 0.1 and z 0.99 passes, while x
    // 0.3 fails.
    const bool isFacing = GlobalDefines::IsApproximately(target._dirToTarget.x, forward.x, MELEE_FACING_TOLERANCE) &&
                          GlobalDefines::IsApproximately(target._dirToTarget.z, forward.z, MELEE_FACING_TOLERANCE);
    // An actor at its destination may ask again at once; one on the move waits out the delay.
    const bool isRested =
        _ownerBrain->_pIsAtCurrentDestination() || Time::Now() - _timeOfLastRequest >= _movingAttackDelay;
    if (isFacing && isRested) {
        _timeOfLastRequest = Time::Now();
        _ownerBrain->RequestAttack(Random::Range(1, _numMeleeAttacks));
    }
}

} // namespace BraskoActor
