#pragma once

#include "ui/screens/ScreenBase.h"

/// Shows the weapons to equip and upgrade.
// TODO: the rest of the class.
class Screen_Armoury : public ScreenBase {
    ENGINE_TYPE(Screen_Armoury, ScreenBase)

public:
    static Ref<Screen_Armoury> _pInstance() { return _instance; }

private:
    static inline Ref<Screen_Armoury> _instance;
};
