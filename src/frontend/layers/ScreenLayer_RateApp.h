#pragma once

#include "ui/screens/ScreenBase.h"

/// Asks the player to rate the game.
// TODO: the rest of the class.
class ScreenLayer_RateApp : public ScreenBase {
    ENGINE_TYPE(ScreenLayer_RateApp, ScreenBase)

public:
    static Ref<ScreenLayer_RateApp> _pInstance() { return _instance; }

private:
    static inline Ref<ScreenLayer_RateApp> _instance;
};
