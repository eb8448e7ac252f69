#include "frontend/layers/ScreenLayer_NoInternet.h"

ENGINE_DESCRIBE(ScreenLayer_NoInternet, type) {}
