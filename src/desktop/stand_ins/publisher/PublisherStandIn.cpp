/*
 * Answers the game's calls to the publisher's SDK through two classes defined on the Java bridge.
 * The activity leads to a service manager, whose getters hand out analytics, crash, connectivity,
 * ads and account objects. Results that come later go through Send to one receiver object. The
 * options are read when a request is made, so a change to them affects the requests that follow.
 */
#include "desktop/stand_ins/publisher/PublisherStandIn.h"

#include "desktop/stand_ins/publisher/StandInAccount.h"
#include "desktop/stand_ins/publisher/StandInAds.h"
#include "desktop/stand_ins/publisher/StandInCard.h"
#include "engine/device/JavaBridge.h"
#include "engine/web/Reachability.h"

#include <nlohmann/json.hpp>

namespace {

constexpr const char* ACTIVITY_CLASS = "com.kestrow.qexplugins.qexostra.QexOstraMainActivity";
constexpr const char* APP_LAUNCHER_CLASS = "com.kestrow.qexplugins.qexcore.common.QexAppLauncher";
constexpr const char* RECEIVER = "QexPluginsGameObject";

using OptionalText = std::optional<std::string>;

// The consent form is asked for only while no answer is stored: "ANY" then, "NONE" afterwards. The
// ads come last, and their set-up also starts the wait for the first interstitial.
void Setup() {
    const char* formType = StandInAccount::HasAnsweredConsent() ? "NONE" : "ANY";
    PublisherStandIn::Send("OnRemoteConsentModeReady", Json{{"consentFormType", formType}}.dump());
    PublisherStandIn::Send("OnDeltaDNAReady", R"({"ready":true})");
    StandInAds::Setup();
}

// The parameters are taken by value because the routine outlives the call that started it, and a
// reference would dangle after the wait. The timer is destroyed last, since the routine runs on
// its transform.
Routine TimeOut(Json response, float seconds, Ref<SceneObject> timer) {
    co_await UnscaledSeconds(seconds);
    PublisherStandIn::Send("OnDecisionPointResponse", response.dump());
    Destroy(timer);
}

// Returns true on both paths, which says only that the request was taken. The answer comes as a
// message, at once or after the time-out.
bool RequestEngagement(const std::string& decisionPoint, const std::string& /*json*/, double timeoutInSecs) {
    Json response = {{"decisionPoint", decisionPoint}};
    if (decisionPoint == "needGLD" && PublisherStandIn::GetOptions().answersDecisionPoints) {
        // Indexing creates the nested objects, giving
        // {"decisionPoint":"needGLD","parameters":{"parameters":{"gldVersion":"easy"}}}. The
        // time-out path sends the same object without "parameters".
        response["parameters"]["parameters"]["gldVersion"] = "easy";
        PublisherStandIn::Send("OnDecisionPointResponse", response.dump());
    } else {
        const Ref<SceneObject> timer = SceneObject::Create("DecisionPointTimeOut");
        // The wait may span a change of scene, and the answer would be lost if the timer went with
        // the old one.
        timer->KeepAcrossScenes();
        timer->GetTransform().StartRoutine(TimeOut(response, static_cast<float>(timeoutInSecs), timer));
    }
    return true;
}

void LogEvent(std::int64_t /*targets*/, const std::string& name, const std::string& json, bool /*timed*/,
              bool /*isInternal*/) {
    Log::Info("[PublisherStandIn] Event {}: {}", name, json);
}

JavaObject CreateAnalytics() {
    return JavaObject("Analytics").Define("logEvent", &LogEvent).Define("requestEngagement", &RequestEngagement);
}

JavaObject CreateCrashTool() {
    return JavaObject("CrashTool").Define("addBreadCrumb", [](const std::string& crumb) {
        Log::Info("[PublisherStandIn] Breadcrumb: {}", crumb);
    });
}

JavaObject CreateConnectivityManager() {
    return JavaObject("ConnectivityManager").Define("isConnectedToTheInternet", &Reachability::IsOnline);
}

JavaObject CreateServiceManager() {
    return JavaObject("ServiceManager")
        .Define("getAnalytics", &CreateAnalytics)
        .Define("getConnectivityManager", &CreateConnectivityManager)
        .Define("getCrashTool", &CreateCrashTool)
        .Define("getInterstitials", &StandInAds::CreateInterstitials)
        .Define("getPromotion", &StandInAds::CreatePromotion)
        .Define("getRewardedAds", &StandInAds::CreateRewardedAds)
        .Define("getPrivacySettings", &StandInAccount::CreatePrivacySettings)
        .Define("getSocial", &StandInAccount::CreateSocial);
}

JavaObject CreateActivity() {
    return JavaObject(ACTIVITY_CLASS).Define("setup", &Setup).Define("getServiceManager", &CreateServiceManager);
}

// Whatever store or app is asked for, the same card is shown, and nothing is reported when it
// closes.
void OpenStorePage(const std::string& /*store*/, const OptionalText&, const OptionalText&,
                   const JavaObject& /*activity*/) {
    StandInCard::Show("Store");
}

JavaObject CreateAppLauncher() {
    return JavaObject(APP_LAUNCHER_CLASS).Define("OpenAppImpl", &OpenStorePage);
}

} // namespace

// The activity is reached through a named method, but the launcher is made by the game with a
// constructor call, so it is defined under the constructor's name.
void PublisherStandIn::Install() {
    JavaBridge::DefineClass(ACTIVITY_CLASS).Define("getActivityInstance", &CreateActivity);
    JavaBridge::DefineClass(APP_LAUNCHER_CLASS).Define(JavaObject::CONSTRUCTOR, &CreateAppLauncher);
}

PublisherStandIn::Options& PublisherStandIn::GetOptions() {
    return Lasting<Options>();
}

void PublisherStandIn::Send(const std::string& method, const std::string& text) {
    JavaBridge::SendMessage(RECEIVER, method, text);
}
