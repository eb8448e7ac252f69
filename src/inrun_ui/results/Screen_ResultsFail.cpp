#include "inrun_ui/results/Screen_ResultsFail.h"

ENGINE_DESCRIBE(Screen_ResultsFail, type) {}
