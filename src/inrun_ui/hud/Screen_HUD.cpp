#include "inrun_ui/hud/Screen_HUD.h"

ENGINE_DESCRIBE(Screen_HUD, type) {}
