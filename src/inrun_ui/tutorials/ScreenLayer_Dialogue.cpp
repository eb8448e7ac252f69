#include "inrun_ui/tutorials/ScreenLayer_Dialogue.h"

ENGINE_DESCRIBE(ScreenLayer_Dialogue, type) {}
