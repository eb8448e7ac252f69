#pragma once

#include "ui/screens/ScreenBase.h"

/// The pop-up that names the game's makers.
// TODO: the rest of the class.
class Screen_Credits : public ScreenBase {
    ENGINE_TYPE(Screen_Credits, ScreenBase)

public:
    static Ref<Screen_Credits> _pInstance() { return _instance; }

private:
    static inline Ref<Screen_Credits> _instance;
};
