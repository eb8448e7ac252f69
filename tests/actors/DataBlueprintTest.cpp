/*
 * Loads a parent and a child blueprint from JSON, has a component filled from the child, then
 * queries that blueprint by property name and by member name. Values pass from the records,
 * through the blueprint and its parent, into the fields the component describes. At the end the
 * blueprint is switched by name, once in vain and once with success.
 */
#include "actors/blueprints/BlueprintExtensions.h"
#include "actors/blueprints/BlueprintManager.h"
#include "actors/blueprints/DataBlueprintBehaviour.h"
#include "foundation/GlobalDefines.h"
#include "support/TestKit.h"

using namespace DataBlueprints;

namespace {

class Tuned : public DataBlueprintBehaviour {
    ENGINE_TYPE(Tuned, DataBlueprintBehaviour)

public:
    float speed = 0;
    int size = 7;
    bool flies = false;
    std::vector<int> steps;
};

ENGINE_DESCRIBE(Tuned, type) {
    type.Field("speed", &Tuned::speed)
        .Field("size", &Tuned::size)
        .Field("flies", &Tuned::flies)
        .Field("steps", &Tuned::steps);
}

TEST(DataBlueprintTest, AChildOverridesItsParentAndFeedsOnlyMembersOfTheRightType) {
    // Both blueprints give Speed, so the child's 9 has to win over the parent's 1. Steps puts its
    // value before its type, so loading cannot rely on the order of the keys.
    AddContent("records/BlueprintManager.json", R"({"type": "BlueprintManager", "_blueprintList": [
        {"name": "Bird", "properties": [
            {"name": "Speed", "objectMemberName": "speed", "type": "Float", "value": 1},
            {"name": "Size", "objectMemberName": "size", "type": "Float", "value": 3},
            {"name": "Flies", "objectMemberName": "flies", "type": "Bool", "value": 2},
            {"name": "Steps", "objectMemberName": "steps", "value": [4, 5], "type": "Int"},
            {"name": "Prey", "type": "Blueprint", "value": "Missing"}]},
        {"name": "Swift", "parentBlueprint": "Bird", "properties": [
            {"name": "Speed", "objectMemberName": "speed", "type": "Float", "value": 9}]}]})");
    const auto tuned = MakeComponent<Tuned>(R"({"_blueprintName": "Swift", "_initialisationType": "AWAKE"})");
    EXPECT_EQ(tuned->speed, 9);
    // Size is a Float property but the member is an int, so the 3 is not converted and the initial
    // 7 stays.
    EXPECT_EQ(tuned->size, 7);
    EXPECT_TRUE(tuned->flies);
    EXPECT_EQ(tuned->steps, (std::vector{4, 5}));

    const DataBlueprint* swift = tuned->_pBlueprint();
    // Bird's five and Swift's one make five, because Speed counts once.
    EXPECT_EQ(swift->GetAllProperties(false).size(), 5u);
    EXPECT_EQ(swift->GetRootPropertyOwner("Speed")->_pName(), "Bird");
    // Its own property first, then its parent's unless asked for its own alone.
    EXPECT_EQ(swift->GetPropertyByObjectMemberName("speed", true), swift->GetProperty("Speed", false));
    EXPECT_EQ(swift->GetPropertyByObjectMemberName("size", true), swift->GetParent()->GetProperty("Size", false));
    EXPECT_EQ(swift->GetPropertyByObjectMemberName("size", false), nullptr);
    EXPECT_EQ(swift->GetProperty("Steps", true)->_pObjectMemberName(), "steps");
    EXPECT_EQ(swift->GetPropertyByObjectMemberName("", true), nullptr) << "Prey feeds no member";
    // Speed holds a Float, so asking for an int gives the invalid marker, not 9.
    EXPECT_EQ(swift->GetInt("Speed"), GlobalDefines::INVALID_INT);
    EXPECT_EQ(swift->GetBlueprint("Prey"), nullptr);
    EXPECT_FALSE(BlueprintExtensions::HasAllPropertiesOfBlueprint(*tuned, swift));

    LogCapture log;
    // An unknown name logs an error and keeps Swift. A known one feeds the members again, so speed
    // drops from 9 to 1.
    tuned->_pBlueprintName("Fish");
    EXPECT_TRUE(log.TookError(R"(Blueprint "Fish" not found!)"));
    EXPECT_EQ(tuned->_pBlueprint(), swift);
    tuned->_pBlueprintName("Bird");
    EXPECT_EQ(tuned->speed, 1);
}

} // namespace
