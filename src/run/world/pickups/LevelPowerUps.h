#pragma once

#include "meta/powerups/MetaPowerUp.h"
#include "run/world/pickups/LevelPickUp.h"

class Player;

/// A pick-up that starts one of the power-ups, and reports to the missions and the analytics.
class LevelPowerUpBase : public LevelPickUp {
    ENGINE_TYPE(LevelPowerUpBase, LevelPickUp)

public:
    /// NULL for a pick-up that is no power-up.
    static MetaPowerUp::EType PowerUpTypeOf(eType type);

    void Spawn(Vector3 position) override;

private:
    void OnCollected() override;
    virtual void StartEffect(Player& player) = 0;
};

/// Draws coins to the heroine from afar.
class LevelPowerUpMagnet : public LevelPowerUpBase {
    ENGINE_TYPE(LevelPowerUpMagnet, LevelPowerUpBase)

private:
    void StartEffect(Player& player) override;
};

/// Doubles what the heroine scores.
class LevelPowerUpDoubleScore : public LevelPowerUpBase {
    ENGINE_TYPE(LevelPowerUpDoubleScore, LevelPowerUpBase)

private:
    void StartEffect(Player& player) override;
};

/// Shields the heroine for a while.
class LevelPowerUpArmour : public LevelPowerUpBase {
    ENGINE_TYPE(LevelPowerUpArmour, LevelPowerUpBase)

private:
    void StartEffect(Player& player) override;
};

/// Calls the helicopter to give the heroine a lift.
class LevelPowerUpHelicopter : public LevelPowerUpBase {
    ENGINE_TYPE(LevelPowerUpHelicopter, LevelPowerUpBase)

private:
    void StartEffect(Player& player) override;
};
