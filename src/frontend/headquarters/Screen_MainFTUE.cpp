#include "frontend/headquarters/Screen_MainFTUE.h"

ENGINE_DESCRIBE(Screen_MainFTUE, type) {}
