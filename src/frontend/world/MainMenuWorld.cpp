#include "frontend/world/MainMenuWorld.h"

ENGINE_DESCRIBE(MainMenuWorld, type) {}
