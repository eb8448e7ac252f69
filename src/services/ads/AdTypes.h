#pragma once

#include <array>

namespace BraskoEngine::Ads {

/// The kinds of ad. Interstitials and reward videos take the whole screen.
enum class EAdType { NULL_, INTERSTITIAL, BANNER, REWARD_VIDEO };

/// How far one kind of ad is in one ad system.
enum class EAdState { NOT_READY, PREPARING, READY, SHOW_REQUESTED, SHOWING };

/// Lists the kinds of ad.
struct AdType {
    static constexpr std::array AD_TYPES{EAdType::INTERSTITIAL, EAdType::BANNER, EAdType::REWARD_VIDEO};
};

/// Lists the states of an ad.
struct AdState {
    static constexpr std::array AD_STATES{EAdState::NOT_READY, EAdState::PREPARING, EAdState::READY,
                                          EAdState::SHOW_REQUESTED, EAdState::SHOWING};
};

} // namespace BraskoEngine::Ads
