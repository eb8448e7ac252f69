#pragma once

#include "ui/screens/ScreenBase.h"

/// The headquarters screen, from which missions start.
// TODO: the rest of the class.
class Screen_Main : public ScreenBase {
    ENGINE_TYPE(Screen_Main, ScreenBase)

public:
    static Ref<Screen_Main> _pInstance() { return _instance; }

private:
    static inline Ref<Screen_Main> _instance;
};
