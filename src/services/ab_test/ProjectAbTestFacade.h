#pragma once

#include "services/ServiceJob.h"

class ProjectAbTestData;

/// Says which A/B test and group the player is in, for tuning to depend on. As a start-up job it waits until the
/// publisher has announced the group.
class ProjectAbTestFacade : public Component, public ServiceJob {
    ENGINE_TYPE(ProjectAbTestFacade, Component)

public:
    enum class ETestId { NULL_, SL_GLD_TEST, REWARD_VIDEO_TEST, TROPHY_ROAD_ECONOMY_TEST };
    enum class EGroupId { NULL_, EASY_GLD, HARD_GLD, UNLIMITED_RV, CAP_FOR_2_RV, AGENCY_DEFAULT_50K, AGENCY_EASY_10K };

    /// These are false, with an error line, until a group has been announced.
    static bool IsCurrentTest(ETestId testId);
    static bool IsCurrentGroup(ETestId testId, EGroupId groupId);

    bool IsCurrentTestId(ETestId testId) const { return testId == _currentTestId; }
    bool IsCurrentGroupId(EGroupId groupId) const { return groupId == _currentGroupId; }
    bool IsCurrentTestGroupId(ETestId testId, EGroupId groupId) const;
    /// A change of test leaves the group.
    void SetCurrentTestId(ETestId testId);
    void SetCurrentGroupId(EGroupId groupId) { _currentGroupId = groupId; }

    void OnStartInitialising() override;

private:
    void OnCreate() override;
    void OnAbTestGroupReceived(const std::string& /*group*/) { Init(); }
    void Init();
    static bool CheckInitialized(std::string_view operation);

    static inline Ref<ProjectAbTestFacade> _instance;

    Ref<ProjectAbTestData> _testData;
    bool _isInitialized = false;
    ETestId _currentTestId = ETestId::NULL_;
    EGroupId _currentGroupId = EGroupId::NULL_;
};
