#pragma once

#include "ui/screens/ScreenBase.h"

/// Covers the game while a scene is loaded.
// TODO: the rest of the class.
class Screen_GameLoading : public ScreenBase {
    ENGINE_TYPE(Screen_GameLoading, ScreenBase)

public:
    static Ref<Screen_GameLoading> _pInstance() { return _instance; }

private:
    static inline Ref<Screen_GameLoading> _instance;
};
