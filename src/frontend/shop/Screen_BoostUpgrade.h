#pragma once

#include "ui/screens/ScreenBase.h"

/// The pop-up that celebrates a power-up's upgrade.
// TODO: the rest of the class.
class Screen_BoostUpgrade : public ScreenBase {
    ENGINE_TYPE(Screen_BoostUpgrade, ScreenBase)

public:
    static Ref<Screen_BoostUpgrade> _pInstance() { return _instance; }

private:
    static inline Ref<Screen_BoostUpgrade> _instance;
};
