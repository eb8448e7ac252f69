#pragma once

#include "run/world/pickups/LevelPickUp.h"

/// A pick-up that missions count. In a scene that was opened on its own it counts for nothing.
class LevelMissionItem : public LevelPickUp {
    ENGINE_TYPE(LevelMissionItem, LevelPickUp)

protected:
    void OnCollected() override;

private:
    /// Tells the score and the missions.
    virtual void Report() = 0;
};

/// A gadget that crackles with energy until it is collected.
class LevelGadget : public LevelMissionItem {
    ENGINE_TYPE(LevelGadget, LevelMissionItem)

public:
    void Spawn(Vector3 position) override;
    void Despawn() override;

private:
    void OnCollected() override;
    void Report() override;

    Ref<ParticleSystem> _energyParticle;
};

/// A secret file.
class LevelRedBinder : public LevelMissionItem {
    ENGINE_TYPE(LevelRedBinder, LevelMissionItem)

private:
    void Report() override;
};

/// A bomb to be made safe.
class LevelPickUpExplosive : public LevelMissionItem {
    ENGINE_TYPE(LevelPickUpExplosive, LevelMissionItem)

private:
    void Report() override;
};

/// A parcel from a dead drop.
class LevelPickUpPackage : public LevelMissionItem {
    ENGINE_TYPE(LevelPickUpPackage, LevelMissionItem)

private:
    void Report() override;
};
