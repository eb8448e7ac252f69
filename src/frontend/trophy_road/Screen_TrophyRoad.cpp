#include "frontend/trophy_road/Screen_TrophyRoad.h"

ENGINE_DESCRIBE(Screen_TrophyRoad, type) {}
