/*
 * Registers the screen's type, with no fields or methods described.
 */
#include "inrun_ui/hud/legacy/Screen_HUD_OLD.h"

ENGINE_DESCRIBE(Screen_HUD_OLD, type) {}
