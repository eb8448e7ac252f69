/*
 * Keeps the player's group and a version number in Store, and asks the analytics SDK for a group
 * only while none is stored. A readiness event leads to the request, its answer to JoinGroup, and
 * that to the setter that stores and announces. An empty group means that none has been obtained,
 * while "default" counts as a real one, so a player who got it is not asked about again at later
 * starts.
 */
#include "services/ab_test/KestrowAbTest.h"

#include "engine/storage/Store.h"
#include "foundation/json/JsonExtensions.h"
#include "services/analytics/AnalyticsService.h"
#include "services/sdk/QexAnalytics.h"

#include <nlohmann/json.hpp>

using Kestrow::QexPlugins::QexAnalytics;

namespace {

/// Stands for taking part in no test.
constexpr const char* DEFAULT_GROUP = "default";
constexpr double TIMEOUT_SECS = 5;

std::string ReadGroup(const Json& response) {
    const std::string group = Extensions::TryGetString(Extensions::TryGet(&response, "parameters"), "gldVersion");
    // Empty text must not go on to the store, where it would read as no group and raise no
    // announcement.
    if (group.empty()) {
        Log::Error("Error parsing response from OnEngagementRequestComplete. Error: {0}", "it names no gldVersion");
        return DEFAULT_GROUP;
    }
    return group;
}

} // namespace

ENGINE_DESCRIBE(KestrowAbTest, type) {}

void KestrowAbTest::OnCreate() {
    QexAnalytics::OnDeltaDnaReadyEvent.Subscribe(this, &KestrowAbTest::QexAnalytics_OnDeltaDnaReadyEvent);
    QexAnalytics::OnDeltaDnaReadyUnreadableEvent.Subscribe(this, &KestrowAbTest::OnReadinessUnreadable);
    // With no version stored, the getter answers ABTEST_VERSION, so a first start resets nothing.
    // Only a different stored number does, and the reset writes the present version, so it does
    // not repeat at the next start.
    if (AbTestCurrentVersion() != ABTEST_VERSION) {
        ResetAbTestGroup();
    }
}

void KestrowAbTest::Setup() {
    if (IsAbTestGroupObtained()) {
        OnAbTestGroupReceived.Raise(AbTestGroup());
    }
}

std::optional<std::string> KestrowAbTest::GetAbTestGroup() const {
    return IsAbTestGroupObtained() ? std::optional(AbTestGroup()) : std::nullopt;
}

std::string KestrowAbTest::AbTestGroup() const {
    return Store::GetString(ABTEST_GROUP_KEY);
}

void KestrowAbTest::AbTestGroup(const std::string& group) {
    // Group and version are written and flushed before the announcement, so listeners that read
    // the group back find the new one.
    Store::SetString(ABTEST_GROUP_KEY, group);
    Store::SetInt(ABTEST_CURRENT_VERSION_KEY, ABTEST_VERSION);
    Store::Flush();
    if (!group.empty()) {
        OnAbTestGroupReceived.Raise(group);
    }
}

int KestrowAbTest::AbTestCurrentVersion() const {
    return Store::GetInt(ABTEST_CURRENT_VERSION_KEY, ABTEST_VERSION);
}

void KestrowAbTest::QexAnalytics_OnDeltaDnaReadyEvent(bool isInited) {
    if (!isInited) {
        // Unlike an unreadable message, a plain "not ready" replaces even a stored group.
        JoinGroup(DEFAULT_GROUP);
    } else if (!IsAbTestGroupObtained()) {
        RequestAbTestGroup();
    }
}

void KestrowAbTest::OnReadinessUnreadable() {
    // A garbled message is no reason to take a player out of their group.
    if (!IsAbTestGroupObtained()) {
        JoinGroup(DEFAULT_GROUP);
    }
}

void KestrowAbTest::RequestAbTestGroup() {
    const Json parameters = {{"excludeUser", false}, {"testName", TEST_NAME}};
    QexAnalytics::CallDecisionPoint(DECISION_POINT, parameters, {this, &KestrowAbTest::OnEngagementRequestComplete},
                                    TIMEOUT_SECS);
}

void KestrowAbTest::OnEngagementRequestComplete(const std::string& /*decisionPoint*/, const Json* response) {
    // A null response joins the default group as well, so a failed request still raises the
    // announcement.
    JoinGroup(response != nullptr ? ReadGroup(*response) : DEFAULT_GROUP);
}

void KestrowAbTest::JoinGroup(const std::string& group) {
    AbTestGroup(group);
    LogEventRemoveUsers(group == DEFAULT_GROUP);
}

void KestrowAbTest::LogEventRemoveUsers(bool excludeUser) {
    AnalyticsService::Instance().LogCustomEvent("removeUsers", {{"excludeUser", excludeUser}});
}
