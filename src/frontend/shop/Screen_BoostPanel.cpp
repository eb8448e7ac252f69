#include "frontend/shop/Screen_BoostPanel.h"

ENGINE_DESCRIBE(Screen_BoostPanel, type) {}
