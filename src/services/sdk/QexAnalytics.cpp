/*
 * Hands events to the SDK as JSON text and carries decision points through to their answer. A
 * decision point's callback waits in one static slot from the request until one of two takers runs
 * it: the delegate when the SDK's message arrives, or a routine at the frame's end when the SDK
 * refuses. QexCore::Setup puts the delegate on the message object, so it has to run before answers
 * can arrive.
 */
#include "services/sdk/QexAnalytics.h"

#include "foundation/json/JsonExtensions.h"
#include "services/sdk/QexCore.h"
#include "services/sdk/impl/IQexImpl.h"
#include "services/sdk/impl/QexMessages.h"

#include <nlohmann/json.hpp>

namespace Kestrow::QexPlugins {

/// Receives the messages of the analytics service.
class QexAnalytics::AnalyticsDelegate : public Component {
    ENGINE_TYPE(AnalyticsDelegate, Component)

    void OnDeltaDNAReady(const std::string& json) {
        Log::Info("QexAnalytics::AnalyticsDelegate::OnDeltaDNAReady: {}", json);
        if (const std::optional<bool> isReady = QexMessages::ReadFlag(json, "ready")) {
            OnDeltaDnaReadyEvent.Raise(*isReady);
        } else {
            OnDeltaDnaReadyUnreadableEvent.Raise();
        }
    }

    void OnDecisionPointResponse(const std::string& json) {
        Log::Info("QexAnalytics::AnalyticsDelegate::OnDecisionPointResponse: {}", json);
        const OnResponse onResponse = _onDecisionPointResponseAction.Take();
        std::optional<Json> message = QexMessages::ReadObject(json);
        // An unreadable message still answers the caller, with an empty decision point and no
        // response.
        if (!message) {
            onResponse({}, nullptr);
            return;
        }
        // No parameters at all are an empty response, whereas ones of another kind are none.
        message->emplace("parameters", Json::object());
        const Json& response = message->at("parameters");
        // The response points into the local message, so it is valid only until the callback
        // returns. With {"parameters":5} the callback gets null; without that key it gets an empty
        // object.
        onResponse(Extensions::TryGetString(&*message, "decisionPoint"), response.is_object() ? &response : nullptr);
    }
};

ENGINE_DESCRIBE(QexAnalytics::AnalyticsDelegate, type) {
    type.Method("OnDeltaDNAReady", &AnalyticsDelegate::OnDeltaDNAReady)
        .Method("OnDecisionPointResponse", &AnalyticsDelegate::OnDecisionPointResponse);
}

void QexAnalytics::LogEvent(std::int64_t targets, const std::string& eventName, const Json& parameters, bool timed,
                            bool qexInternal) {
    IQexImpl::Get().LogEvent(targets, eventName, QexMessages::Write(parameters), timed, qexInternal);
}

bool QexAnalytics::CallDecisionPoint(const std::string& decisionPoint, const Json& parameters, OnResponse onResponse,
                                     double timeoutInSecs) {
    // Stored before the request, so that an answer finds it however early it comes.
    _onDecisionPointResponseAction = std::move(onResponse);
    if (IQexImpl::Get().RequestEngagement(decisionPoint, QexMessages::Write(parameters), timeoutInSecs)) {
        return true;
    }
    QexCore::GameObject().StartRoutine(CallDecisionPointResponseAction(decisionPoint));
    return false;
}

// Takes the name by value because the coroutine outlives the call that started it; a reference
// could dangle after the first suspension.
Routine QexAnalytics::CallDecisionPointResponseAction(std::string decisionPoint) {
    co_await EndOfFrame();
    Log::Warning(
        "QexAnalytics::CallDecisionPointResponseAction: failed to reach DDNA for decision point, calling action for {}",
        decisionPoint);
    _onDecisionPointResponseAction.Take()(decisionPoint, nullptr);
}

} // namespace Kestrow::QexPlugins
