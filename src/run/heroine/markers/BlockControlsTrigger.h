#pragma once

#include "engine/Engine.h"

/// A volume in which the heroine can neither jump, fire nor aim.
class BlockControlsTrigger : public Component {
    ENGINE_TYPE(BlockControlsTrigger, Component)

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};
