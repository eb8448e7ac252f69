#include "frontend/shop/Screen_BoostUpgrade.h"

ENGINE_DESCRIBE(Screen_BoostUpgrade, type) {}
