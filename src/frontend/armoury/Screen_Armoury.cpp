#include "frontend/armoury/Screen_Armoury.h"

ENGINE_DESCRIBE(Screen_Armoury, type) {}
