/*
 * Searches a table of tests, each with its own groups, by text or by id. The pointer searches run
 * through FindRow and point into the table's vectors, so a result holds only while these stay
 * unchanged. The id searches build on them and turn a missing row into NULL_.
 */
#include "services/ab_test/ProjectAbTestData.h"

#include "services/FindRow.h"

ENGINE_DESCRIBE(ProjectAbTestData::GroupData, type) {
    type.Field("_groupIdStr", &GroupData::_groupIdStr).Field("_groupId", &GroupData::_groupId);
}

ENGINE_DESCRIBE(ProjectAbTestData::TestData, type) {
    type.Field("_testIdStr", &TestData::_testIdStr)
        .Field("_testId", &TestData::_testId)
        .Field("_groups", &TestData::_groups);
}

ENGINE_DESCRIBE(ProjectAbTestData, type) {
    type.Field("_tests", &ProjectAbTestData::_tests);
}

const ProjectAbTestData::GroupData* ProjectAbTestData::TestData::FindGroup(const std::string& groupIdStr) const {
    return FindRow(_groups, &GroupData::_groupIdStr, groupIdStr);
}

const ProjectAbTestData::TestData* ProjectAbTestData::FindTest(const std::string& testIdStr) const {
    return FindRow(_tests, &TestData::_testIdStr, testIdStr);
}

const ProjectAbTestData::TestData* ProjectAbTestData::FindTest(ETestId testId) const {
    return FindRow(_tests, &TestData::_testId, testId);
}

ProjectAbTestData::ETestId ProjectAbTestData::FindTestId(const std::string& testIdStr) const {
    const TestData* test = FindTest(testIdStr);
    return test != nullptr ? test->_testId : ETestId::NULL_;
}

ProjectAbTestData::EGroupId ProjectAbTestData::FindGroupId(ETestId testId, const std::string& groupIdStr) const {
    // The group is sought only within the given test, so two tests can use the same group text for
    // different ids.
    const TestData* test = FindTest(testId);
    const GroupData* group = test != nullptr ? test->FindGroup(groupIdStr) : nullptr;
    return group != nullptr ? group->_groupId : EGroupId::NULL_;
}
