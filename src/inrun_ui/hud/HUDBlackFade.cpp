#include "inrun_ui/hud/HUDBlackFade.h"

ENGINE_DESCRIBE(HUDBlackFade, type) {}
