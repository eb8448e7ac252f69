#pragma once

#include "ui/screens/ScreenBase.h"

/// The earlier HUD's screen, which has no behaviour of its own.
class Screen_HUD_OLD : public ScreenBase {
    ENGINE_TYPE(Screen_HUD_OLD, ScreenBase)
};
