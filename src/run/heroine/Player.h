#pragma once

#include "engine/Engine.h"

/// The heroine of the current run.
// TODO: the rest of the class.
class Player : public Component {
    ENGINE_TYPE(Player, Component)

public:
    static Ref<Player> _pInstance() { return _instance; }

    enum class EDeathReason { NULL_, OBSTACLE, FALL, SHOT, MISSILE, DRONE, DYNAMIC_OBSTACLE };

    void ApplyGameStartBoosts() {}
    EDeathReason _pDeathReason() const { return EDeathReason::NULL_; }
    bool _pIsInHelicopter() const { return false; }
    bool _pHasArmourPowerUp() const { return false; }
    bool _pHasMagnetPowerUp() const { return false; }
    bool _pHasDoubleScorePowerUp() const { return false; }

private:
    static inline Ref<Player> _instance;
};
