/*
 * Describes the type to the engine, with no fields or methods.
 */
#include "frontend/missions/Screen_DailyMissions.h"

ENGINE_DESCRIBE(Screen_DailyMissions, type) {}
