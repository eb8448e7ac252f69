#pragma once

#include "services/ab_test/ProjectAbTestFacade.h"

/// Maps the publisher's texts for tests and groups to the game's own names. A search gives the first match, or else
/// null or NULL.
class ProjectAbTestData : public Record {
    ENGINE_TYPE(ProjectAbTestData, Record)

public:
    using ETestId = ProjectAbTestFacade::ETestId;
    using EGroupId = ProjectAbTestFacade::EGroupId;

    /// One group of a test.
    struct GroupData {
        ENGINE_STRUCT(GroupData)

        std::string _groupIdStr;
        EGroupId _groupId = EGroupId::NULL_;
    };

    /// One test.
    struct TestData {
        ENGINE_STRUCT(TestData)

        const GroupData* FindGroup(const std::string& groupIdStr) const;

        std::string _testIdStr;
        ETestId _testId = ETestId::NULL_;
        std::vector<GroupData> _groups;
    };

    const TestData* FindTest(const std::string& testIdStr) const;
    const TestData* FindTest(ETestId testId) const;
    ETestId FindTestId(const std::string& testIdStr) const;
    EGroupId FindGroupId(ETestId testId, const std::string& groupIdStr) const;

private:
    std::vector<TestData> _tests;
};
