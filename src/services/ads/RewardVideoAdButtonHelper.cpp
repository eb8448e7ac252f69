#include "services/ads/RewardVideoAdButtonHelper.h"

ENGINE_DESCRIBE(RewardVideoAdButtonHelper, type) {}
