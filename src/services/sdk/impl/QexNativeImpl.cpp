#include "services/sdk/impl/QexNativeImpl.h"

#include "engine/device/JavaBridge.h"

namespace Kestrow::QexPlugins {

namespace {

constexpr const char* ACTIVITY_CLASS = "com.kestrow.qexplugins.qexostra.QexOstraMainActivity";
constexpr const char* APP_LAUNCHER_CLASS = "com.kestrow.qexplugins.qexcore.common.QexAppLauncher";
constexpr const char* STORE_NAME = "google";

// The service manager's getters.
constexpr const char* ANALYTICS = "getAnalytics";
constexpr const char* CONNECTIVITY = "getConnectivityManager";
constexpr const char* CRASH_TOOL = "getCrashTool";
constexpr const char* INTERSTITIALS = "getInterstitials";
constexpr const char* PRIVACY_SETTINGS = "getPrivacySettings";
constexpr const char* PROMOTION = "getPromotion";
constexpr const char* REWARDED_ADS = "getRewardedAds";
constexpr const char* SOCIAL = "getSocial";

/// False, with an error line, when the Java side fails.
template <class Call>
bool Attempt(std::string_view what, Call call) {
    try {
        call();
        return true;
    } catch (const JavaError& error) {
        Log::Error("QexCore::AndroidImpl: {} failed: {}", what, error.what());
        return false;
    }
}

} // namespace

QexNativeImpl::QexNativeImpl() {
    Log::Info("QexCore::AndroidImpl created");
    Attempt("getActivityInstance",
            [this] { _activity = JavaBridge::FindClass(ACTIVITY_CLASS).Call("getActivityInstance").As<JavaObject>(); });
}

JavaObject& QexNativeImpl::Service(const std::string& getter) {
    if (!_serviceManager) {
        _serviceManager = _activity.Call("getServiceManager").As<JavaObject>();
    }
    JavaObject& service = _services[getter];
    if (!service) {
        service = _serviceManager.Call(getter).As<JavaObject>();
    }
    return service;
}

bool QexNativeImpl::Tell(const std::string& getter, const std::string& method, const JavaArguments& arguments) {
    return Attempt(method, [&] { Service(getter).Call(method, arguments); });
}

template <class T>
T QexNativeImpl::Ask(const std::string& getter, const std::string& method, const JavaArguments& arguments) {
    T answer{};
    Attempt(method, [&] { answer = Service(getter).Call(method, arguments).As<T>(); });
    return answer;
}

void QexNativeImpl::Setup() {
    Attempt("setup", [this] { _activity.Call("setup"); });
}

bool QexNativeImpl::IsConnectedToTheInternet() {
    return Ask<bool>(CONNECTIVITY, "isConnectedToTheInternet");
}

void QexNativeImpl::AddBreadCrumb(const std::string& crumb) {
    Tell(CRASH_TOOL, "addBreadCrumb", {crumb});
}

void QexNativeImpl::OpenStorePage() {
    JavaObject launcher;
    try {
        launcher = JavaBridge::Construct(APP_LAUNCHER_CLASS);
    } catch (const JavaError&) {
        Log::Error("QexRateUs:: Could not initiate appLauncher - class not found");
        return;
    }
    Attempt("OpenAppImpl", [&] {
        launcher.Call("OpenAppImpl", {STORE_NAME, std::nullopt, std::nullopt, JavaBridge::CurrentActivity()});
    });
}

bool QexNativeImpl::IsRewardedAdReady() {
    return Ask<bool>(REWARDED_ADS, "isReady");
}

bool QexNativeImpl::ShowRewardedAd(const std::string& location) {
    return Ask<bool>(REWARDED_ADS, "show", {location});
}

bool QexNativeImpl::ShowInterstitial(const std::string& location) {
    return Ask<bool>(INTERSTITIALS, "show", {location});
}

bool QexNativeImpl::IsStandReady() {
    return Ask<bool>(PROMOTION, "isStandReady");
}

bool QexNativeImpl::ShowStand(const std::string& location) {
    return Ask<bool>(PROMOTION, "showStand", {location});
}

void QexNativeImpl::SetConsent(const std::string& consent) {
    Tell(PRIVACY_SETTINGS, "setConsent", {consent});
}

std::string QexNativeImpl::GetConsent() {
    return Ask<std::optional<std::string>>(PRIVACY_SETTINGS, "getConsentStr").value_or("");
}

void QexNativeImpl::ForgetUser() {
    Tell(PRIVACY_SETTINGS, "forgetUser");
}

bool QexNativeImpl::SignIn(bool force) {
    return Tell(SOCIAL, "signIn", {force});
}

bool QexNativeImpl::SignOut() {
    return Tell(SOCIAL, "signOut");
}

bool QexNativeImpl::IsSignedIn() {
    return Ask<bool>(SOCIAL, "isSignedIn");
}

void QexNativeImpl::ReportProgress(const std::string& achievementId, double progress) {
    Tell(SOCIAL, "reportProgress", {achievementId, progress});
}

void QexNativeImpl::SetPlayerScore(std::int64_t score, const std::string& leaderboardId) {
    Tell(SOCIAL, "setPlayerScore", {score, leaderboardId});
}

void QexNativeImpl::ShowLeaderboard(const std::string& leaderboardId) {
    Tell(SOCIAL, "showLeaderboard", {leaderboardId});
}

void QexNativeImpl::ShowAchievements() {
    Tell(SOCIAL, "showAchievements");
}

void QexNativeImpl::LogEvent(std::int64_t targets, const std::string& eventName, const std::string& json, bool timed,
                             bool qexInternal) {
    Tell(ANALYTICS, "logEvent", {targets, eventName, json, timed, qexInternal});
}

bool QexNativeImpl::RequestEngagement(const std::string& decisionPoint, const std::string& json, double timeoutInSecs) {
    return Ask<bool>(ANALYTICS, "requestEngagement", {decisionPoint, json, timeoutInSecs});
}

} // namespace Kestrow::QexPlugins
