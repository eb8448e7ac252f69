#pragma once

#include "engine/Engine.h"

/// The ads that stand between a run and what follows it.
namespace Interstitial {

/// Calls `onContinue` after the ad, or at once when ads are switched off or this one is refused.
void Show(const std::string& placement, const Callback<>& onContinue = {});

} // namespace Interstitial
