/*
 * Answers questions about an ad system through its GetAdState and GetAdNetwork alone, so a system
 * need not implement them itself. The methods named after an ad type fix that type and pass the
 * question on; nothing is stored between calls.
 */
#include "services/ads/IAdSystem.h"

namespace BraskoEngine::Ads {

bool AdSystemExtensions::IsAdReady(const IAdSystem& system, EAdType adType) {
    // Only READY counts: an ad already requested or showing is no longer ready.
    return system.GetAdState(adType) == EAdState::READY;
}

bool AdSystemExtensions::IsInterstitialReady(const IAdSystem& system) {
    return IsAdReady(system, EAdType::INTERSTITIAL);
}

bool AdSystemExtensions::IsBannerReady(const IAdSystem& system) {
    return IsAdReady(system, EAdType::BANNER);
}

bool AdSystemExtensions::IsRewardVideoReady(const IAdSystem& system) {
    return IsAdReady(system, EAdType::REWARD_VIDEO);
}

bool AdSystemExtensions::IsAdShowing(const IAdSystem& system, EAdType adType) {
    // SHOW_REQUESTED does not count as showing yet.
    return system.GetAdState(adType) == EAdState::SHOWING;
}

bool AdSystemExtensions::IsInterstitialShowing(const IAdSystem& system) {
    return IsAdShowing(system, EAdType::INTERSTITIAL);
}

bool AdSystemExtensions::IsBannerShowing(const IAdSystem& system) {
    return IsAdShowing(system, EAdType::BANNER);
}

bool AdSystemExtensions::IsRewardVideoShowing(const IAdSystem& system) {
    return IsAdShowing(system, EAdType::REWARD_VIDEO);
}

std::optional<std::string> AdSystemExtensions::GetInterstitialAdNetwork(const IAdSystem& system) {
    // The answer is passed on as it is, so a system can give an empty name, which differs from no
    // value.
    return system.GetAdNetwork(EAdType::INTERSTITIAL);
}

std::optional<std::string> AdSystemExtensions::GetBannerAdNetwork(const IAdSystem& system) {
    return system.GetAdNetwork(EAdType::BANNER);
}

std::optional<std::string> AdSystemExtensions::GetRewardVideoAdNetwork(const IAdSystem& system) {
    return system.GetAdNetwork(EAdType::REWARD_VIDEO);
}

} // namespace BraskoEngine::Ads
