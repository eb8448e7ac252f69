#pragma once

#include "ui/screens/ScreenBase.h"

/// Offers a fallen heroine another go.
// TODO: the rest of the class.
class Screen_Revive : public ScreenBase {
    ENGINE_TYPE(Screen_Revive, ScreenBase)

public:
    static Ref<Screen_Revive> _pInstance() { return _instance; }

private:
    static inline Ref<Screen_Revive> _instance;
};
