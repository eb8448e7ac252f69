#include "frontend/layers/ScreenLayer_MessagePopUp.h"

ENGINE_DESCRIBE(ScreenLayer_MessagePopUp, type) {}
