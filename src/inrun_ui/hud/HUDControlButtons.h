#pragma once

#include "engine/Engine.h"

/// Hands the presses of the jump and fire controls to the heroine.
class HUDControlButtons : public Component {
    ENGINE_TYPE(HUDControlButtons, Component)

public:
    static Ref<HUDControlButtons> _pInstance() { return _instance; }

    void OnJumpDown();
    void OnFireDown();
    void OnFireUp();

private:
    void OnCreate() override;

    static inline Ref<HUDControlButtons> _instance;
};
