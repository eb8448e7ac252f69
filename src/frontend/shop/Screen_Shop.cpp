#include "frontend/shop/Screen_Shop.h"

ENGINE_DESCRIBE(Screen_Shop, type) {}
