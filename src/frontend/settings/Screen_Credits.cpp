#include "frontend/settings/Screen_Credits.h"

ENGINE_DESCRIBE(Screen_Credits, type) {}
