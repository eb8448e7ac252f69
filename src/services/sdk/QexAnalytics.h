#pragma once

#include "engine/Engine.h"
#include "engine/core/Json.h"

namespace Kestrow::QexPlugins {

/// The bits that choose where an event goes.
struct AnalyticsTargets {
    static constexpr std::int64_t ANALYTICS_TARGET_FLURRY = 0;
    /// The publisher's own service.
    static constexpr std::int64_t ANALYTICS_ORVIK_INTERNAL_TARGETS = 1;
    static constexpr std::int64_t ANALYTICS_TARGET_DELTA_DNA = 2;
    static constexpr std::int64_t ANALYTICS_TARGET_FIREBASE = 4;
};

/// The SDK's analytics: events, and decision points at which the service answers.
class QexAnalytics {
public:
    /// Gets the decision point and the response, which is null when there is none.
    using OnResponse = Callback<const std::string&, const Json*>;

    class AnalyticsDelegate;

    /// Whether the analytics service has started.
    static inline Event<bool> OnDeltaDnaReadyEvent;
    /// In its place, when the SDK's message cannot be read.
    static inline Event<> OnDeltaDnaReadyUnreadableEvent;

    static void LogEvent(std::int64_t targets, const std::string& eventName, const Json& parameters, bool timed,
                         bool qexInternal);
    /// `onResponse` comes once; at the frame's end when the SDK refuses. The time-out is the SDK's to keep.
    static bool CallDecisionPoint(const std::string& decisionPoint, const Json& parameters, OnResponse onResponse,
                                  double timeoutInSecs);

private:
    static Routine CallDecisionPointResponseAction(std::string decisionPoint);

    static inline OnResponse _onDecisionPointResponseAction;
};

} // namespace Kestrow::QexPlugins
