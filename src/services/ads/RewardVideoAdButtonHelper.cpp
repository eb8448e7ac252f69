#include "services/ads/RewardVideoAdButtonHelper.h"

ENGINE_DESCRIBE(RewardVideoAdButtonHelper, type) {}

// TODO: the bodies. Until one virtual method has its own, the class has no type information and no content loads.
void RewardVideoAdButtonHelper::OnFrame() {}
