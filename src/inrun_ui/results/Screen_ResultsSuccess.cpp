#include "inrun_ui/results/Screen_ResultsSuccess.h"

ENGINE_DESCRIBE(Screen_ResultsSuccess, type) {}
