#pragma once

#include "engine/device/JavaObject.h"

/// The stand-in's reward videos, interstitials and stand of other games. Each that is shown ends in one message.
class StandInAds {
public:
    static void Setup();
    static engine::JavaObject CreateRewardedAds();
    static engine::JavaObject CreateInterstitials();
    static engine::JavaObject CreatePromotion();
};
