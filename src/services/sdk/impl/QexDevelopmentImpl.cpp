/*
 * Stands in for the native SDK away from a phone. Ads and the stand become overlays loaded from
 * templates, whose buttons send the closing message to QexCore's message object, so the wrappers'
 * delegates handle it as they would the native one. Consent is kept under one key in the store.
 * Setup raises its events itself instead of sending messages.
 */
#include "services/sdk/impl/QexDevelopmentImpl.h"

#include "engine/device/JavaBridge.h"
#include "engine/device/ModalOverlay.h"
#include "engine/storage/Store.h"
#include "services/sdk/QexAnalytics.h"
#include "services/sdk/QexCore.h"
#include "services/sdk/QexPrivacySettings.h"

namespace Kestrow::QexPlugins {

namespace {

constexpr const char* SAVE_KEY_CONSENT = "QexDevelopmentConsent";

// Gives false when the template is missing or the overlay will not show it; the wrapper then runs
// the game's callback at once, just as when the native SDK refuses.
bool ShowSubstitute(const std::string& name) {
    const Ref<SceneObject> substitute = Resources::Load<SceneObject>("Services/Development/" + name);
    return substitute && ModalOverlay::Show(substitute);
}

} // namespace

/// An on-screen substitute, whose buttons send the message with which the native SDK closes an ad.
class QexSubstitute : public Component {
    ENGINE_TYPE(QexSubstitute, Component)

    void Close() { Finish({}); }
    // Doubled braces stand for literal ones in the format, so true gives {"shouldReward":true},
    // with the key that RewardedAdsDelegate reads.
    void CloseRewarding(bool shouldReward) { Finish(fmt::format(R"({{"shouldReward":{}}})", shouldReward)); }

    void Finish(const std::string& text) {
        JavaBridge::SendMessage(QexCore::GAME_OBJECT_NAME, _closedMessage, text);
        ModalOverlay::Close();
    }

    // Decides which message is sent, so one component serves each kind of substitute. It must name
    // a method described on a receiver, such as OnInterstitialClosed.
    std::string _closedMessage;
};

ENGINE_DESCRIBE(QexSubstitute, type) {
    type.Field("_closedMessage", &QexSubstitute::_closedMessage)
        .Method("Close", &QexSubstitute::Close)
        .Method("CloseRewarding", &QexSubstitute::CloseRewarding);
}

void QexDevelopmentImpl::Setup() {
    // No consent form is needed here, and analytics count as started. Both events come before
    // QexCore::Setup returns.
    QexPrivacySettings::OnRemoteConsentModeReadyEvent.Raise(QexPrivacySettings::ConsentFormType::NONE);
    QexAnalytics::OnDeltaDnaReadyEvent.Raise(true);
}

void QexDevelopmentImpl::AddBreadCrumb(const std::string& crumb) {
    Log::Info("QexCrashTool::AddBreadCrumb: {}", crumb);
}

void QexDevelopmentImpl::OpenStorePage() {
    Log::Info("QexRateUs: there is no store page in development");
}

bool QexDevelopmentImpl::ShowRewardedAd(const std::string& /*location*/) {
    return ShowSubstitute("RewardVideo");
}

bool QexDevelopmentImpl::ShowInterstitial(const std::string& /*location*/) {
    return ShowSubstitute("Interstitial");
}

bool QexDevelopmentImpl::ShowStand(const std::string& /*location*/) {
    return ShowSubstitute("Stand");
}

void QexDevelopmentImpl::SetConsent(const std::string& consent) {
    Store::SetString(SAVE_KEY_CONSENT, consent);
}

std::string QexDevelopmentImpl::GetConsent() {
    return Store::GetString(SAVE_KEY_CONSENT);
}

void QexDevelopmentImpl::ForgetUser() {
    Store::DeleteKey(SAVE_KEY_CONSENT);
}

void QexDevelopmentImpl::LogEvent(std::int64_t /*targets*/, const std::string& eventName, const std::string& json,
                                  bool /*timed*/, bool /*qexInternal*/) {
    Log::Info("QexAnalytics::LogEvent: {} {}", eventName, json);
}

bool QexDevelopmentImpl::RequestEngagement(const std::string& decisionPoint, const std::string& json,
                                           double /*timeoutInSecs*/) {
    Log::Info("QexAnalytics::CallDecisionPoint: {} {}", decisionPoint, json);
    // The refusal makes CallDecisionPoint answer at the frame's end with a null response.
    return false;
}

} // namespace Kestrow::QexPlugins
