#pragma once

#include "run/hostiles/destructables/Destructable.h"

/// A destructable whose blast kills the enemies around it.
class ExplosiveDestructable : public Destructable {
    ENGINE_TYPE(ExplosiveDestructable, Destructable)

protected:
    void OnDestroyed() override;

private:
    float _killRadius = 6;
    float _cameraShakeLength = 1;
    float _cameraShakeIntensity = 0.5f;
};

/// A barrel of fuel.
class Barrel : public ExplosiveDestructable {
    ENGINE_TYPE(Barrel, ExplosiveDestructable)

    void OnDestroyed() override;
};

/// A stack of ammunition crates. It has a whole model, and shows its pieces only once it is destroyed.
class AmmoDump : public ExplosiveDestructable {
    ENGINE_TYPE(AmmoDump, ExplosiveDestructable)

public:
    void Spawn(Vector3 position, Quaternion rotation, int targetPriority) override;

private:
    void OnDestroyed() override;

    Ref<SceneObject> _intactModel;
};

/// Marks the object that holds the barrels. It has no behaviour.
class BarrelManager : public Component {
    ENGINE_TYPE(BarrelManager, Component)
};
