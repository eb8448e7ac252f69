#include "frontend/layers/ScreenLayer_MainMenu.h"

ENGINE_DESCRIBE(ScreenLayer_MainMenu, type) {}
