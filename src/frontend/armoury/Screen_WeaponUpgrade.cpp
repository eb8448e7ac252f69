#include "frontend/armoury/Screen_WeaponUpgrade.h"

ENGINE_DESCRIBE(Screen_WeaponUpgrade, type) {}
