#include "inrun_ui/tutorials/ScreenLayer_FTUE.h"

ENGINE_DESCRIBE(ScreenLayer_FTUE, type) {}
