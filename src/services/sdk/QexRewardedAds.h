#pragma once

#include "engine/Engine.h"

namespace Kestrow::QexPlugins {

/// The SDK's reward videos.
class QexRewardedAds {
public:
    class RewardedAdsDelegate;

    static inline Event<bool> ReadyEvent;

    static bool IsReady();
    /// `onResult` comes once, with whether to reward: when the video closes, or at once when the SDK refuses.
    static bool Show(const std::string& location, Callback<bool> onResult);

private:
    static inline Callback<bool> _onResultAction;
};

} // namespace Kestrow::QexPlugins
