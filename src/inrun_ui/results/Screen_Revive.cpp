#include "inrun_ui/results/Screen_Revive.h"

ENGINE_DESCRIBE(Screen_Revive, type) {}
