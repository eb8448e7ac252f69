#pragma once

#include "ui/screens/ScreenBase.h"

/// The tutorial's veil over a menu.
// TODO: the rest of the class.
class ScreenLayer_FTUE : public ScreenBase {
    ENGINE_TYPE(ScreenLayer_FTUE, ScreenBase)

public:
    static Ref<ScreenLayer_FTUE> _pInstance() { return _instance; }

private:
    static inline Ref<ScreenLayer_FTUE> _instance;
};
