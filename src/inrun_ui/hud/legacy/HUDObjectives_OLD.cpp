/*
 * Registers the component's type, with no fields or methods described.
 */
#include "inrun_ui/hud/legacy/HUDObjectives_OLD.h"

ENGINE_DESCRIBE(HUDObjectives_OLD, type) {}
