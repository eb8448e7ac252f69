/*
 * Declares a component that toggles one label and is reached through a static reference, which is
 * set when the component is created.
 */
#pragma once

#include "engine/Engine.h"

namespace engine {
class Label;
}

/// Shows the label beside it during a reload.
class HUDReloading_OLD : public Component {
    ENGINE_TYPE(HUDReloading_OLD, Component)

public:
    static Ref<HUDReloading_OLD> _pInstance() { return _instance; }

    void StartReloading();
    void Clear();

private:
    void OnCreate() override;

    static inline Ref<HUDReloading_OLD> _instance;

    Ref<Label> _reloadingText;
};
