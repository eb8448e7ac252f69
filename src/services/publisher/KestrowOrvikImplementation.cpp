/*
 * Carries the facade's calls to the SDK wrappers and brings their events back. OnCreate adds the
 * A/B test component, and Setup then subscribes to the events before it starts the SDK and the
 * test. Sign-in and sign-out return nothing themselves: their outcome arrives through
 * OrvikSocialService's events, which are raised again as the back-end's own. Consent is kept by
 * QexPrivacySettings and read from there on each query. The only state changed after creation is
 * the flag that tells whose mute is on the music.
 */
#include "services/publisher/KestrowOrvikImplementation.h"

#include "engine/core/Strings.h"
#include "services/ab_test/KestrowAbTest.h"
#include "services/game_services/OrvikSocialService.h"
#include "services/sdk/QexCore.h"
#include "services/sdk/QexCrashTool.h"
#include "services/sdk/QexInterstitials.h"
#include "services/sdk/QexPromotion.h"
#include "services/sdk/QexRateUs.h"
#include "services/sdk/QexRewardedAds.h"
#include "shell/sound/SoundFacade.h"

using namespace Kestrow::QexPlugins;

namespace {

using ConsentFormType = QexPrivacySettings::ConsentFormType;
using ConsentType = QexPrivacySettings::ConsentType;

constexpr const char* LOG_TAG = "[KestrowOrvikImplementation] ";

} // namespace

ENGINE_DESCRIBE(KestrowOrvikImplementation, type) {}

void KestrowOrvikImplementation::OnCreate() {
    // Setup and SubscribeToOrvikEvents use abTest without a check, so it has to exist before
    // either runs.
    abTest = Owner().AddComponent<KestrowAbTest>();
    OnCrossPromotionReadyEvent.Raise(false);
}

void KestrowOrvikImplementation::Setup() {
    // Subscribing comes first, so events raised while the SDK or the test starts up are relayed
    // too.
    SubscribeToOrvikEvents();
    QexCore::Setup();
    abTest->Setup();
}

void KestrowOrvikImplementation::SubscribeToOrvikEvents() {
    QexCore::PauseGameMusicEvent.Subscribe(this, &KestrowOrvikImplementation::OnPauseGameMusicEvent);
    QexPrivacySettings::OnRemoteConsentModeReadyEvent.Subscribe(
        this, &KestrowOrvikImplementation::OnRemoteConsentModeReadyEvent);
    QexPromotion::ReadyEvent.Subscribe(this, &KestrowOrvikImplementation::QexPromotion_ReadyEvent);
    OrvikSocialService::OnGPGSLogin.Subscribe(this, [this](bool success) { OnGPGSLogin.Raise(success); });
    OrvikSocialService::OnGPGSLogout.Subscribe(this, [this] { OnGPGSLogout.Raise(); });
    abTest->OnAbTestGroupReceived.Subscribe(this,
                                            [this](const std::string& group) { OnAbTestGroupReceived.Raise(group); });
}

void KestrowOrvikImplementation::OnRemoteConsentModeReadyEvent(ConsentFormType consentFormType) {
    Log::Info("OnRemoteConsentModeReadyEvent");
    // Only these two form types ask for the form. Any other raises false, which lets the facade
    // finish start-up without asking the player.
    OnGDPRConsentFormReadyEvent.Raise(consentFormType == ConsentFormType::ANY ||
                                      consentFormType == ConsentFormType::NO_PURCHASE);
}

// Mutes music for the SDK without undoing the player's own choice. If music is playing, a mute
// request sets didPauseMusic and mutes, and the later unmute request clears both. If the player
// had already muted it, the mute request changes nothing, didPauseMusic stays false, and the
// unmute request leaves the music muted.
void KestrowOrvikImplementation::OnPauseGameMusicEvent(bool shouldMute) {
    try {
        const Ref<SoundFacade> sound = SoundFacade::_pInstance();
        // A repeated mute request finds the music muted already and leaves didPauseMusic true, so
        // the unmute that follows still works.
        const bool shouldChange = shouldMute ? !sound->_pMusicMuted() : didPauseMusic;
        if (shouldChange) {
            didPauseMusic = shouldMute;
            sound->SetMusicMutedWithoutSaving(shouldMute);
        }
    } catch (const EmptyRefError&) {
        // Reached when the SDK asks before the sound component exists; the request is dropped.
        // This handler stands first because handlers are tried in order.
        Log::Error("{0} OnPauseGameMusicEvent: Trying to pause game music when SoundFacade is not initialized",
                   LOG_TAG);
    } catch (const std::exception& failure) {
        Log::Error("{0} OnPauseGameMusicEvent: Unknown exception caught. Description:  {1}", LOG_TAG, failure.what());
    }
}

void KestrowOrvikImplementation::AddBreadcrumb(const std::string& crumb) {
    QexCrashTool::AddBreadCrumb(crumb);
}

bool KestrowOrvikImplementation::IsRewardAdReady() const {
    return QexRewardedAds::IsReady();
}

void KestrowOrvikImplementation::ShowRewardAd(Callback<bool> onComplete) {
    // Reward ads all use this one location, whereas an interstitial's location comes from the
    // caller.
    QexRewardedAds::Show("rvLocation", std::move(onComplete));
}

bool KestrowOrvikImplementation::ShowInterstitialAd(const std::string& location, Callback<> onComplete) {
    Log::Info("{}ShowInterstitialAd -> location = {}", LOG_TAG, location);
    const bool isShown = QexInterstitials::Show(location, std::move(onComplete));
    Log::Info("{}ShowInterstitialAd -> showInter = {}", LOG_TAG, Strings::FromBool(isShown));
    return isShown;
}

void KestrowOrvikImplementation::SetPrivacyConsent(bool gaveConsent) {
    // GetPrivacyConsent maps these two values back, so the two methods must change together.
    QexPrivacySettings::CustomConsentSetConsent(gaveConsent ? ConsentType::PA : ConsentType::NPA);
}

std::optional<bool> KestrowOrvikImplementation::GetPrivacyConsent() const {
    switch (QexPrivacySettings::CustomConsentGetConsent()) {
    case ConsentType::PA:
        return true;
    case ConsentType::NPA:
        return false;
    default:
        // Any other value means that there is no answer yet, which must stay distinct from a
        // refusal.
        return std::nullopt;
    }
}

void KestrowOrvikImplementation::ClearPrivacyData() {
    QexPrivacySettings::ForgetUser();
}

bool KestrowOrvikImplementation::ShouldShowPrivacySettings() const {
    // Either answer counts, a refusal included: there is a choice to change once one has been
    // made.
    return GetPrivacyConsent().has_value();
}

void KestrowOrvikImplementation::ShowRateUs() {
    QexRateUs::Button();
}

// If the stand is not ready, nothing is shown and onComplete is not called. Callers can ask the
// facade's _pIsMoreAppsReady first.
void KestrowOrvikImplementation::ShowMoreApps(Callback<> onComplete) {
    if (QexPromotion::IsReady()) {
        QexPromotion::ShowStand("stand", std::move(onComplete));
    }
}

void KestrowOrvikImplementation::LoginToGPGS() {
    OrvikSocialService::Instance().LoginToGPGS();
}

bool KestrowOrvikImplementation::IsLoggedinToGPGS() const {
    return OrvikSocialService::Instance().IsLoggedinToGPGS();
}

void KestrowOrvikImplementation::LogoutFromGPGS() {
    OrvikSocialService::Instance().LogoutFromGPGS();
}

bool KestrowOrvikImplementation::ReportProgress(Achievements achievement, double progress) {
    return OrvikSocialService::Instance().ReportProgress(achievement, progress);
}

void KestrowOrvikImplementation::ShowAchievements() {
    OrvikSocialService::Instance().ShowAchievements();
}

void KestrowOrvikImplementation::SetPlayerScore(std::int64_t score) {
    OrvikSocialService::Instance().SetPlayerScore(score);
}

void KestrowOrvikImplementation::ShowLeaderboard() {
    OrvikSocialService::Instance().ShowLeaderboard();
}
