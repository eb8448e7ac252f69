/*
 * Describes the type to the engine, with no fields or methods.
 */
#include "frontend/layers/ScreenLayer_RateApp.h"

ENGINE_DESCRIBE(ScreenLayer_RateApp, type) {}
