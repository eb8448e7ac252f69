/*
 * Shows a reward video and reports whether the player has earned the reward. Show holds the game's
 * callback in a static slot if the SDK agrees; the delegate later takes it out on the closing
 * message, reads the verdict from that message's JSON and passes it on. The delegate also asks for
 * the game's music to be paused while the video is up.
 */
#include "services/sdk/QexRewardedAds.h"

#include "services/sdk/QexCore.h"
#include "services/sdk/impl/IQexImpl.h"
#include "services/sdk/impl/QexMessages.h"

namespace Kestrow::QexPlugins {

/// Receives the messages about reward videos.
class QexRewardedAds::RewardedAdsDelegate : public Component {
    ENGINE_TYPE(RewardedAdsDelegate, Component)

    static constexpr auto CALLER = QexCore::QexSoundMgr::Caller::REWARDED_ADS;

    void OnRewardedAdsReady(const std::string& json) { QexMessages::RelayLoaded(json, ReadyEvent); }
    void OnRewardedAdsShown() { QexCore::SoundMgr().PauseGameMusic(true, CALLER); }

    void OnRewardedAdsClosed(const std::string& json) {
        // Comes before the message is read, so this ad's claim on the music ends whatever the JSON
        // holds.
        QexCore::SoundMgr().PauseGameMusic(false, CALLER);
        // The game waits for a result, so an unreadable message must give one too.
        const bool shouldReward = QexMessages::ReadFlag(json, "shouldReward").value_or(false);
        // Only a readable true rewards: {"shouldReward":true} passes true, while false or an
        // unreadable flag passes false.
        _onResultAction.Take()(shouldReward);
    }
};

ENGINE_DESCRIBE(QexRewardedAds::RewardedAdsDelegate, type) {
    type.Method("OnRewardedAdsReady", &RewardedAdsDelegate::OnRewardedAdsReady)
        .Method("OnRewardedAdsShown", &RewardedAdsDelegate::OnRewardedAdsShown)
        .Method("OnRewardedAdsClosed", &RewardedAdsDelegate::OnRewardedAdsClosed);
}

bool QexRewardedAds::IsReady() {
    return IQexImpl::Get().IsRewardedAdReady();
}

bool QexRewardedAds::Show(const std::string& location, Callback<bool> onResult) {
    // A refused video rewards nothing.
    return QexCore::HoldUntilClosed(IQexImpl::Get().ShowRewardedAd(location), std::move(onResult), _onResultAction,
                                    false);
}

} // namespace Kestrow::QexPlugins
