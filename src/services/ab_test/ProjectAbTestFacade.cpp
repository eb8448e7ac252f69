/*
 * Turns the publisher's test and group texts into ids when the group is announced, and answers
 * static questions about them through the single instance. The announcement and the start-up job's
 * turn may come in either order: Init records that it has run, and OnStartInitialising looks at
 * that record.
 */
#include "services/ab_test/ProjectAbTestFacade.h"

#include "services/ab_test/ProjectAbTestData.h"
#include "services/publisher/BraskoKestrowFacade.h"

ENGINE_DESCRIBE(ProjectAbTestFacade, type) {
    type.Field("_testData", &ProjectAbTestFacade::_testData);
}

void ProjectAbTestFacade::OnCreate() {
    if (_instance) {
        Log::Error("[ProjectAbTestFacade] Instance already exists, destroying new instance");
        Destroy(this);
        // Leaving here keeps the duplicate from subscribing, so only the first instance reacts to
        // announcements.
        return;
    }
    _instance = this;
    BraskoKestrowFacade::_OnAbTestGroupReceived.Subscribe(this, &ProjectAbTestFacade::OnAbTestGroupReceived);
}

void ProjectAbTestFacade::OnStartInitialising() {
    // A stored group is announced only once, which may have been before this job's turn.
    _initState = _isInitialized ? InitialisationState::FINISHED : InitialisationState::INITIALISING;
}

void ProjectAbTestFacade::Init() {
    const BraskoKestrowFacade& publisher = *BraskoKestrowFacade::_pInstance();
    // The test must be set first: the group lookup reads _currentTestId, and a change of test
    // clears the group.
    SetCurrentTestId(_testData->FindTestId(publisher._pAbTestId()));
    SetCurrentGroupId(_testData->FindGroupId(_currentTestId, publisher._pAbTestGroup()));
    _isInitialized = true;
    _initState = InitialisationState::FINISHED;
}

bool ProjectAbTestFacade::CheckInitialized(std::string_view operation) {
    if (!_instance) {
        Log::Error("[ProjectAbTestFacade] {}: No ProjectAbTestFacade instance", operation);
        return false;
    }
    if (!_instance->_isInitialized) {
        Log::Error("[ProjectAbTestFacade] {}: ProjectAbTestFacade not initialized", operation);
        return false;
    }
    return true;
}

bool ProjectAbTestFacade::IsCurrentTest(ETestId testId) {
    // The check comes first because && then skips the use of _instance when there is none.
    return CheckInitialized("IsCurrentTest") && _instance->IsCurrentTestId(testId);
}

bool ProjectAbTestFacade::IsCurrentGroup(ETestId testId, EGroupId groupId) {
    return CheckInitialized("IsCurrentGroup") && _instance->IsCurrentTestGroupId(testId, groupId);
}

bool ProjectAbTestFacade::IsCurrentTestGroupId(ETestId testId, EGroupId groupId) const {
    return IsCurrentTestId(testId) && IsCurrentGroupId(groupId);
}

void ProjectAbTestFacade::SetCurrentTestId(ETestId testId) {
    // Setting the same test again keeps the current group.
    if (testId != _currentTestId) {
        _currentTestId = testId;
        _currentGroupId = EGroupId::NULL_;
    }
}
