#include "actors/paths/PathNodeGroup.h"
#include "actors/paths/PathSpline.h"
#include "support/TestKit.h"

using namespace BraskoActor;

TEST(PathTest, ASplinePlotsALoopOfNodesAndReplacesItsLastGroup) {
    const auto spline = MakeComponent<PathSpline>(R"({"_nodeSpacing": 2.5, "_loop": true, "_modes": ["FREE", "FREE"],
        "_points": [[0, 0, 0], [3.4, 0, 0], [6.8, 0, 0], [10.2, 0, 0]]})");
    spline->GetTransform().SetPosition({0, 2, 0});
    spline->PlotNodes();
    const Ref<PathNodeGroup> former = spline->_pNodeGroup();
    spline->PlotNodes();
    EXPECT_FALSE(former);

    const PathNodeGroup& group = *spline->_pNodeGroup();
    ASSERT_EQ(group._pNodeCount(), 4);
    EXPECT_TRUE(IsNear(group.GetNode(2)->_pWorldPos(), Vector3(5.1f, 2, 0)));
    EXPECT_EQ(group.GetNode(3)->GetNextNode(), group.GetHeadNode());
    EXPECT_TRUE(IsNear(spline->GetPoint(1), Vector3(10.2f, 2, 0)));
}

TEST(PathTest, LinksAreChosenInTheWorldAndDoNotLeadBack) {
    const auto group = MakeComponent<PathNodeGroup>();
    group->GetTransform().SetPosition({100, 0, 0});
    for (const float x : {100.0f, 105.0f, 95.0f}) {
        group->MakeNode({x, 0, 0}, Axis::FORWARD);
    }
    group->MakeLink(0, 1);
    group->MakeLink(0, 2);
    group->MakeLink(1, 0);
    const PathNode* middle = group->GetNode(0);
    const PathNode* right = group->GetNode(1);
    const PathNode* left = group->GetNode(2);

    const NodeLink* link = nullptr;
    EXPECT_EQ(middle->GetNodeAndLinkNearestToDirection(true, nullptr, Axis::LEFT, link), left);
    for (int draw = 0; draw < 10; ++draw) {
        EXPECT_EQ(middle->GetRandomNextNode(false, right), left);
    }
    EXPECT_EQ(right->GetRandomNextNodeWithLink(false, middle, link), nullptr);
    EXPECT_EQ(link, nullptr);
}
