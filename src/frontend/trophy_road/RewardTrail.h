#pragma once

#include "meta/rewards/RewardDefinition.h"

/// Flies the icon of a road's reward from a screen point to the counter or tab where the player will find it. Weapons
/// and ranks have no such place, and fly nothing.
void FlyRewardTrail(const RewardDefinition& reward, Vector2 source);
