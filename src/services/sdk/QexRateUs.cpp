/*
 * Answers a press of the rate button. The connection decides the path: online the press is logged
 * and the store page opened, offline it is logged too and a notice appears instead. Both paths
 * send the same event, with fields that tell them apart.
 */
#include "services/sdk/QexRateUs.h"

#include "services/sdk/QexAnalytics.h"
#include "services/sdk/QexCore.h"
#include "services/sdk/SocialNotConnectedCanvas.h"
#include "services/sdk/impl/IQexImpl.h"

#include <nlohmann/json.hpp>

namespace Kestrow::QexPlugins {

namespace {

void LogPopUpEvent(bool isOnline) {
    constexpr const char* EVENT_NAME = "rateUsButton";
    // The bits are 1, 2 and 4, so the event goes out with targets 7.
    constexpr std::int64_t TARGETS = AnalyticsTargets::ANALYTICS_ORVIK_INTERNAL_TARGETS |
                                     AnalyticsTargets::ANALYTICS_TARGET_DELTA_DNA |
                                     AnalyticsTargets::ANALYTICS_TARGET_FIREBASE;
    const std::string response = isOnline ? "rate" : "NA";
    Log::Info("QexRateUs::LogPopUpEvent:eventName={} response={}", EVENT_NAME, response);
    // Online this gives showrateus true, noInternet false and response "rate"; offline it gives
    // false, true and "NA". The other two fields are false in both cases.
    const Json parameters = {{"showrateus", isOnline},
                             {"never", false},
                             {"later", false},
                             {"noInternet", !isOnline},
                             {"response", response}};
    QexAnalytics::LogEvent(TARGETS, EVENT_NAME, parameters, /*timed=*/false, /*qexInternal=*/true);
}

} // namespace

void QexRateUs::Button() {
    Log::Info("QexRateUs::Button:");
    if (QexCore::IsConnectedToTheInternet()) {
        Log::Info("QexRateUs::GoToRateFromButton:");
        LogPopUpEvent(true);
        IQexImpl::Get().OpenStorePage();
    } else {
        LogPopUpEvent(false);
        SocialNotConnectedCanvas::Show("QexRateUsNotConnectedCanvas");
    }
}

} // namespace Kestrow::QexPlugins
