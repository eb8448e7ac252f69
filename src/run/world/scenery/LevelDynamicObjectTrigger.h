#pragma once

#include "engine/Engine.h"

class LevelDynamicObject;

/// A volume that tells the `LevelDynamicObject` on or above it that the heroine is coming, or has touched it.
class LevelDynamicObjectTrigger : public Component {
    ENGINE_TYPE(LevelDynamicObjectTrigger, Component)

public:
    enum class eTriggerType { ACTIVATION, CONTACT };

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

    eTriggerType _type = eTriggerType::ACTIVATION;
    Ref<LevelDynamicObject> _dynamicObject;
};
