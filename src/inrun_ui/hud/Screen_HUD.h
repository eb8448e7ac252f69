#pragma once

#include "ui/screens/ScreenBase.h"

class MetaMission;

/// The run's head-up display.
// TODO: the rest of the class.
class Screen_HUD : public ScreenBase {
    ENGINE_TYPE(Screen_HUD, ScreenBase)

public:
    static Ref<Screen_HUD> _pInstance() { return _instance; }

    void AddMissionComplete(Ref<MetaMission> /*mission*/) {}

private:
    static inline Ref<Screen_HUD> _instance;
};
