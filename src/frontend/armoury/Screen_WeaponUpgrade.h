#pragma once

#include "ui/screens/ScreenBase.h"

/// The pop-up that celebrates a weapon's upgrade.
// TODO: the rest of the class.
class Screen_WeaponUpgrade : public ScreenBase {
    ENGINE_TYPE(Screen_WeaponUpgrade, ScreenBase)

public:
    static Ref<Screen_WeaponUpgrade> _pInstance() { return _instance; }

private:
    static inline Ref<Screen_WeaponUpgrade> _instance;
};
