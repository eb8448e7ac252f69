#include "frontend/rewards/Screen_OpenCase.h"

ENGINE_DESCRIBE(Screen_OpenCase, type) {}
