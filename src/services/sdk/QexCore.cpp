/*
 * Brings the SDK up and gives it one lasting object to answer to. Setup puts the services'
 * receivers on that object and then starts the platform's implementation, whose messages reach the
 * wrappers through them. The music pause is also settled here, between the views that ask for it.
 */
#include "services/sdk/QexCore.h"

#include "engine/core/Strings.h"
#include "services/sdk/impl/IQexImpl.h"

namespace Kestrow::QexPlugins {

namespace {

/// The receivers of all the services that the SDK knows. Those that this build lacks are skipped.
constexpr const char* CALLBACK_COMPONENTS[] = {
    "QexPrivacySettings::PrivacySettingsDelegate",
    "QexAnalytics::AnalyticsDelegate",
    "QexInterstitials::InterstitialsDelegate",
    "QexRewardedAds::RewardedAdsDelegate",
    "QexBanners::BannersDelegate",
    "QexPromotion::PromotionDelegate",
    "QexCrossPromotion::CrossPromotionDelegate",
    "QexSocial::SocialDelegate",
    "QexCrossDevicePersistency::CrossDevicePersistencyDelegate",
    "QexOnDemandResources::OnDemandResourcesDelegate",
};

// Tries the name with its namespace first and then bare, so either form of registration is found.
// Null means that neither is known.
const Type* FindCallbackComponent(const std::string& name) {
    const Type* qualified = Type::Find("Kestrow::QexPlugins::" + name);
    return qualified != nullptr ? qualified : Type::Find(name);
}

} // namespace

/// Receives the messages about the SDK as a whole.
class QexCore::CoreDelegate : public Component {
    ENGINE_TYPE(CoreDelegate, Component)

    void OnNewQexSession() { OnNewQexSessionEvent.Raise(); }
};

ENGINE_DESCRIBE(QexCore::CoreDelegate, type) {
    type.Method("OnNewQexSession", &CoreDelegate::OnNewQexSession);
}

ENGINE_DESCRIBE(QexCore::QexGameObject, type) {}

void QexCore::Setup() {
    if (_initialized) {
        Log::Warning("QexCore::Setup:: was called already in this lifecycle.");
        return;
    }
    Log::Info("QexCore::Setup");
    SceneObject& receiver = GameObject().Owner();
    for (const char* name : CALLBACK_COMPONENTS) {
        if (const Type* type = FindCallbackComponent(name)) {
            receiver.AddComponent(*type);
            Log::Info("QexCore::Setup: Added {} to QexPluginsGameObject", name);
        }
    }
    receiver.AddComponent<CoreDelegate>();
    // The receivers must be in place by now, since the SDK may answer as soon as it is started.
    IQexImpl::Get().Setup();
    _initialized = true;
}

bool QexCore::IsConnectedToTheInternet() {
    return IQexImpl::Get().IsConnectedToTheInternet();
}

QexCore::QexGameObject& QexCore::GameObject() {
    if (!_gameObject) {
        _gameObject = SceneObject::Create(GAME_OBJECT_NAME)->AddComponent<QexGameObject>();
    }
    return *_gameObject;
}

// Each caller's last request is kept, and the music resumes only when none of them still holds it.
// If INTERSTITIAL and then BANNERS pause, both calls raise true; when INTERSTITIAL lets go nothing
// is raised, and when BANNERS does too, false is. Listeners can thus get true several times in a
// row.
void QexCore::QexSoundMgr::PauseGameMusic(bool pause, Caller caller) {
    _pauseRequests[caller] = pause;
    bool isHeld = false;
    for (const auto& [holder, isPausing] : _pauseRequests) {
        Log::Info("QexSoundMgr::PauseGameMusic: current music pause dictionary entry :: {}, {}", EnumName(holder),
                  Strings::FromBool(isPausing));
        isHeld = isHeld || isPausing;
    }
    if (pause || !isHeld) {
        PauseGameMusicEvent.Raise(pause);
    }
}

} // namespace Kestrow::QexPlugins
