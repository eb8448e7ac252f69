#pragma once

#include "ui/screens/ScreenBase.h"

/// The tab bar at the foot of the menus.
// TODO: the rest of the class.
class ScreenLayer_MainMenu : public ScreenBase {
    ENGINE_TYPE(ScreenLayer_MainMenu, ScreenBase)

public:
    static Ref<ScreenLayer_MainMenu> _pInstance() { return _instance; }

    void OnEnterMainMenuGameState() {}

private:
    static inline Ref<ScreenLayer_MainMenu> _instance;
};
