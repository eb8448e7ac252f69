/*
 * Decides whether an ad may be shown, opens it as a card, and reports its opening and closing by
 * messages. Reward videos and interstitials share ShowAd, which also restarts the interval that
 * holds back interstitials. The show calls return false when nothing was opened, and then no
 * message follows.
 */
#include "desktop/stand_ins/publisher/StandInAds.h"

#include "desktop/stand_ins/publisher/PublisherStandIn.h"
#include "desktop/stand_ins/publisher/StandInCard.h"
#include "engine/device/ModalOverlay.h"
#include "engine/web/Reachability.h"

namespace {

/// The game asks for an interstitial at every turn, and leaves the pacing to the SDK.
struct Pacing {
    double lastAdTime = 0;

    void Restart() { lastAdTime = Time::PreciseRealNow(); }
    // With an interval of 300 and the last restart at 1000, an interstitial is due from 1300 on.
    bool IsDue() const {
        return Time::PreciseRealNow() - lastAdTime >= PublisherStandIn::GetOptions().interstitialIntervalSeconds;
    }
};

bool CanShow() {
    return Reachability::IsOnline() && !ModalOverlay::IsShowing();
}

bool IsRewardVideoReady() {
    return CanShow() && PublisherStandIn::GetOptions().isRewardVideoLoaded;
}

// The callback runs only if a card was opened, so a false result must be handled by the caller
// itself.
bool ShowAd(const std::string& cardName, const std::string& shownMessage, Callback<bool> onClosed) {
    const PublisherStandIn::Options& options = PublisherStandIn::GetOptions();
    // The interval is counted from the closing of an ad and not from its opening. Reward videos
    // pass through here too, so they also put off the next interstitial.
    const auto close = [onClosed](bool wasWatched) {
        Lasting<Pacing>().Restart();
        onClosed(wasWatched);
    };
    const Ref<StandInCard> card = options.refusesToShow ? nullptr : StandInCard::Show(cardName, close);
    if (!card) {
        return false;
    }
    card->CloseAfter(options.adSeconds);
    PublisherStandIn::Send(shownMessage);
    return true;
}

bool ShowRewardVideo(const std::string& /*location*/) {
    const auto onClosed = [](bool wasWatched) {
        // The doubled braces are fmt's escapes for single ones, so a video watched to its end
        // sends {"shouldReward":true}, and one closed early sends false.
        PublisherStandIn::Send("OnRewardedAdsClosed", fmt::format(R"({{"shouldReward":{}}})", wasWatched));
    };
    return IsRewardVideoReady() && ShowAd("RewardVideo", "OnRewardedAdsShown", onClosed);
}

bool ShowInterstitial(const std::string& /*location*/) {
    const auto onClosed = [](bool /*wasWatched*/) { PublisherStandIn::Send("OnInterstitialClosed"); };
    return CanShow() && Lasting<Pacing>().IsDue() && ShowAd("Interstitial", "OnInterstitialShown", onClosed);
}

// Opens its card without ShowAd, so the stand has no time limit, sends no message on opening and
// leaves the interstitial interval alone.
bool ShowStand(const std::string& /*location*/) {
    const auto onClosed = [](bool /*wasWatched*/) { PublisherStandIn::Send("OnPromotionClosed"); };
    return CanShow() && !PublisherStandIn::GetOptions().refusesToShow && StandInCard::Show("Stand", onClosed);
}

} // namespace

// The interval starts here as well, so no interstitial is due right after the launch.
void StandInAds::Setup() {
    Lasting<Pacing>().Restart();
    for (const char* message : {"OnRewardedAdsReady", "OnInterstitialLoaded", "OnPromotionLoaded"}) {
        PublisherStandIn::Send(message, R"({"loaded":true,"error":""})");
    }
}

JavaObject StandInAds::CreateRewardedAds() {
    return JavaObject("RewardedAds").Define("isReady", &IsRewardVideoReady).Define("show", &ShowRewardVideo);
}

JavaObject StandInAds::CreateInterstitials() {
    return JavaObject("Interstitials").Define("show", &ShowInterstitial);
}

JavaObject StandInAds::CreatePromotion() {
    return JavaObject("Promotion").Define("isStandReady", &CanShow).Define("showStand", &ShowStand);
}
