#include "frontend/rewards/Screen_ClaimReward.h"

ENGINE_DESCRIBE(Screen_ClaimReward, type) {}
