#pragma once

#include "engine/Engine.h"
#include "engine/core/Json.h"

/// Fetches the player's A/B group from the publisher once, keeps it, and announces it at every start. Whatever goes
/// wrong ends in the group "default", since start-up waits for an announcement.
class KestrowAbTest : public Component {
    ENGINE_TYPE(KestrowAbTest, Component)

public:
    static constexpr int ABTEST_VERSION = 1;
    static constexpr const char* ABTEST_CURRENT_VERSION_KEY = "abtest_version";
    static constexpr const char* ABTEST_GROUP_KEY = "abtest_group";
    static constexpr const char* DECISION_POINT = "needGLD";
    static constexpr const char* TEST_NAME = "SL GLD Test";

    Event<const std::string&> OnAbTestGroupReceived;

    /// Announces a stored group at once.
    void Setup();
    std::optional<std::string> GetAbTestGroup() const;
    void ResetAbTestGroup() { AbTestGroup({}); }

private:
    void OnCreate() override;

    std::string AbTestGroup() const;
    /// Stores it, and announces it unless it is empty.
    void AbTestGroup(const std::string& group);
    int AbTestCurrentVersion() const;
    bool IsAbTestGroupObtained() const { return !AbTestGroup().empty(); }

    void QexAnalytics_OnDeltaDnaReadyEvent(bool isInited);
    void OnReadinessUnreadable();
    void RequestAbTestGroup();
    void OnEngagementRequestComplete(const std::string& decisionPoint, const Json* response);
    void JoinGroup(const std::string& group);
    static void LogEventRemoveUsers(bool excludeUser);
};
