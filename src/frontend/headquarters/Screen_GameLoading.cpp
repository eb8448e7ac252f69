#include "frontend/headquarters/Screen_GameLoading.h"

ENGINE_DESCRIBE(Screen_GameLoading, type) {}
