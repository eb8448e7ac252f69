#include "frontend/headquarters/Screen_Main.h"

ENGINE_DESCRIBE(Screen_Main, type) {}
