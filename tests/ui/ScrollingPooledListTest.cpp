/*
 * Tests a list that shows many entries with a few pooled copies. An owner component supplies the
 * count and records which copy stands for which index as the list calls it. Each test scrolls the
 * content or changes the count, runs frames so that the list can react, and compares the recorded
 * window with the expected one.
 */
#include "engine/canvas/CanvasKit.h"
#include "ui/widgets/lists/ScrollingPooledListBase.h"

#include <map>

namespace {

using BraskoEngine::ScrollingPooledListBase;

// Keeps a record of the list's calls: initialising adds a pair of index and copy, and
// uninitialising must take the same pair away.
class ListOwner : public Component, public ScrollingPooledListBase::IOwner {
    ENGINE_TYPE(ListOwner, Component)

public:
    int _pElementCount() const override { return count; }

    void InitialiseElementUI(SceneObject& element, int index) override {
        EXPECT_TRUE(index >= 0 && index < count) << index;
        // Emplacing fails for an index that is already there, so an entry shown by two copies at
        // once is caught.
        EXPECT_TRUE(shown.emplace(index, &element).second) << index;
        ++calls;
    }

    void UninitialiseElementUI(SceneObject& element, int index) override {
        // An index that is not shown makes at() throw, which fails the test as well.
        EXPECT_EQ(shown.at(index), &element);
        shown.erase(index);
        ++calls;
    }

    std::string Window() const {
        // The map is ordered, so its ends are the lowest and highest index. The size betrays gaps:
        // 0..7 without any has 8 entries.
        return shown.empty() ? "none"
                             : fmt::format("{}..{} ({})", shown.begin()->first, shown.rbegin()->first, shown.size());
    }

    int count = 0;
    int calls = 0;
    std::map<int, SceneObject*> shown;
};

ENGINE_DESCRIBE(ListOwner, type) {
    type.Field("count", &ListOwner::count);
}

/// Entries 90 long and 10 apart, in a viewport of 350.
Ref<SceneObject> MakeList(std::string_view direction, int count, int poolSize = 8) {
    AddContent("templates/Entry.json", R"({"rect": {"anchor": "centre", "size": [90, 90]}})");
    return MakeCanvas(fmt::format(R"({{"name": "List", "rect": {{"anchor": "centre", "size": [350, 350]}},
        "components": {{"ListOwner": {{"count": {}}}, "{}ScrollingPooledList": {{"_owner": ".",
            "_listElementUITemplate": "@Entry", "_listElementUIPoolSize": {}, "_listPadding": [1, 2, 3, 4],
            "_listElementSpacing": 10, "_listElementAllocPadding": 2}}}}}})",
                                  count, direction, poolSize))
        ->Find("List");
}

TEST(ScrollingPooledList, ScrollingByOneEntrySwapsOneCopy) {
    const Ref<SceneObject> list = MakeList("Horizontal", 100);
    ListOwner& owner = *list->GetComponent<ListOwner>();
    RectTransform& content = RectAt(list, "ScrollRect/Content");
    EXPECT_EQ(owner.Window(), "0..7 (8)");
    // 100 entries of 90, 99 gaps of 10 and the side paddings 1 and 3 make 9994.
    EXPECT_FLOAT_EQ(content.Width(), 9994);

    content.SetAnchoredX(-1010);
    RunFrames();
    // Drops the calls made by the long first jump, so that only the single step is counted.
    owner.calls = 0;
    content.SetAnchoredX(-1110);
    RunFrames();
    EXPECT_EQ(owner.Window(), "9..16 (8)");
    // The window moves from 8..15 to 9..16: one call gives up entry 8 and one sets up entry 16.
    EXPECT_EQ(owner.calls, 2);
    const RectTransform& entry = RectTransform::Of(*owner.shown.at(16));
    EXPECT_TRUE(entry.Owner().IsActiveInHierarchy());
    // Entry 16 starts at 1 + 16 * 100 = 1601. Across the list it fills 350 less the paddings 2 and
    // 4, which is 344.
    EXPECT_TRUE(IsNear(entry.OffsetMin(), {1601, 4}));
    EXPECT_TRUE(IsNear(entry.Size(), {90, 344}));
}

TEST(ScrollingPooledList, FollowsTheCountDownToNothingAndBack) {
    const Ref<SceneObject> list = MakeList("Vertical", 0, 5);
    ListOwner& owner = *list->GetComponent<ListOwner>();
    EXPECT_EQ(owner.Window(), "none");
    // A count below the pool size of 5 shows every entry, and a larger one shows no more than the
    // pool holds.
    const std::pair<int, const char*> steps[] = {{3, "0..2 (3)"}, {0, "none"}, {50, "0..4 (5)"}};
    for (const auto& [count, window] : steps) {
        owner.count = count;
        // The count is a plain field, so the list has to be told of the change.
        list->GetComponent<ScrollingPooledListBase>()->OnElementCountChanged();
        RunFrames();
        EXPECT_EQ(owner.Window(), window);
    }
    // Entry 4 lies 2 + 4 * 100 = 402 below the top and 3 in from the right. Both offsets are
    // negative, being measured from the top right corner.
    EXPECT_TRUE(IsNear(RectTransform::Of(*owner.shown.at(4)).OffsetMax(), {-3, -402}));
}

} // namespace
