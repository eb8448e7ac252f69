#pragma once

#include "actors/brain/BehaveBase.h"

namespace BraskoActor {

/// Faces the target, and asks for attack 1 while it lies ahead.
class BehaveAttackRangedCore : public BehaveBase {
public:
    eBehaviourCore _pBehaviourType() const override { return eBehaviourCore::ATTACK_RANGED_CORE; }
    bool _pShouldUpdate() const override;

protected:
    void OnUpdate() override;
    void OnFixedUpdate() override;

private:
    bool ShouldAim() const;
};

/// Faces the target, and asks for a random attack when it is within reach. Idle until a subclass gives it attacks.
class BehaveAttackMeleeCore : public BehaveBase {
public:
    eBehaviourCore _pBehaviourType() const override { return eBehaviourCore::ATTACK_MELEE_CORE; }
    bool _pShouldUpdate() const override { return BehaveBase::_pShouldUpdate() && _pHasMeleeAttacks(); }
    bool _pHasMeleeAttacks() const { return _numMeleeAttacks > 0; }
    bool _pHasSpecialAttack() const { return _specialAttackIndex != -1; }

protected:
    void OnUpdate() override;
    void OnFixedUpdate() override;

    int _numMeleeAttacks = 0;
    int _specialAttackIndex = -1;
    float _rangeMelee = 5;
    /// The least time between attacks while on the move.
    float _movingAttackDelay = 3;

private:
    float _timeOfLastRequest = 0;
};

} // namespace BraskoActor
