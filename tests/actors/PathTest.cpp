/*
 * Checks splines and the node groups plotted from them, as well as groups built by hand or loaded
 * from JSON. A spline turns its control points into a group of linked nodes, and the links refer
 * to nodes by index. The editing test is one long sequence in which each expected position follows
 * from the edits before it, so its steps cannot be reordered. The removal test covers what happens
 * to link indices when a node goes.
 */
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
    // Plotting again destroys the earlier group, and the reference to it then tests false.
    EXPECT_FALSE(former);

    const PathNodeGroup& group = *spline->_pNodeGroup();
    ASSERT_EQ(group._pNodeCount(), 4);
    // The line is 10.2 long, and 10.2 / 2.5 gives 4 whole steps, stretched to 2.55 each. Node 2
    // therefore lies at 5.1, and the height of 2 comes from the transform.
    EXPECT_TRUE(IsNear(group.GetNode(2)->_pWorldPos(), Vector3(5.1f, 2, 0)));
    EXPECT_EQ(group.GetNode(3)->GetNextNode(), group.GetHeadNode());
    EXPECT_TRUE(IsNear(spline->GetPoint(1), Vector3(10.2f, 2, 0)));
}

TEST(PathTest, LinksAreChosenInTheWorldAndDoNotLeadBack) {
    const auto group = MakeComponent<PathNodeGroup>();
    // Away from the origin, local and world positions differ, so mixing them could pick the wrong
    // neighbour.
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
    // The draw is random, so it is repeated. Coming from the right node leaves the left one as the
    // only choice.
    for (int draw = 0; draw < 10; ++draw) {
        EXPECT_EQ(middle->GetRandomNextNode(false, right), left);
    }
    // The right node's only link leads back to the middle, so nothing is left to draw, and the
    // link comes back null too.
    EXPECT_EQ(right->GetRandomNextNodeWithLink(false, middle, link), nullptr);
    EXPECT_EQ(link, nullptr);
}

TEST(PathTest, EditingASplineKeepsItsHandlesInStepAndClosesALoop) {
    using enum PathSpline::ePointControlMode;
    const auto spline = MakeComponent<PathSpline>();
    spline->Reset();
    spline->AddCurve();
    // Two curves of four points share one, which makes 7. Point i starts at x = i + 1.
    ASSERT_EQ(spline->_pControlPointCount(), 7);
    EXPECT_TRUE(IsNear(spline->GetControlPoint(6), Vector3(7, 0, 0)));
    EXPECT_EQ(spline->GetControlPointMode(4), FREE);

    spline->SetControlPointMode(3, MIRRORED);
    // Point 3 lies at (4, 0, 0), so mirroring (3, 1, 0) across it gives (5, -1, 0).
    spline->SetControlPoint(2, {3, 1, 0});
    EXPECT_TRUE(IsNear(spline->GetControlPoint(4), Vector3(5, -1, 0))) << "the far handle mirrors the near one";
    spline->SetControlPoint(4, {6, -2, 0});
    EXPECT_TRUE(IsNear(spline->GetControlPoint(2), Vector3(2, 2, 0)));

    // Points 2, 3 and 4 share one mode, so setting it through a handle works as well as through
    // the end.
    spline->SetControlPointMode(2, ALIGNED);
    spline->SetControlPoint(2, {3, 0, 0});
    // Point 4 was at (6, -2, 0), which is sqrt(8) from point 3. Aligning turns it into line but
    // keeps that length.
    EXPECT_TRUE(IsNear(spline->GetControlPoint(4), Vector3(4 + std::sqrt(8.0f), 0, 0))) << "in line, as far as before";
    spline->SetControlPoint(3, {4, 0, 5});
    EXPECT_TRUE(IsNear(spline->GetControlPoint(2), Vector3(3, 0, 5))) << "an end takes its handles along";
    EXPECT_TRUE(IsNear(spline->GetControlPoint(4), Vector3(4 + std::sqrt(8.0f), 0, 5)));

    spline->SetControlPointMode(0, MIRRORED);
    EXPECT_TRUE(IsNear(spline->GetControlPoint(1), Vector3(2, 0, 0))) << "an open spline's ends are free";
    spline->SetControlPoint(0, {1, 0, -1});
    EXPECT_TRUE(IsNear(spline->GetControlPoint(1), Vector3(2, 0, -1)));
    EXPECT_TRUE(IsNear(spline->GetControlPoint(6), Vector3(7, 0, 0)));

    // Closing the loop moves the last point onto the first and gives it the same mode.
    spline->_pLoop(true);
    EXPECT_TRUE(IsNear(spline->GetControlPoint(6), Vector3(1, 0, -1)));
    EXPECT_EQ(spline->GetControlPointMode(6), MIRRORED);
    EXPECT_TRUE(IsNear(spline->GetPoint(1), spline->GetPoint(0)));
    spline->SetControlPoint(6, {0, 0, 0});
    EXPECT_TRUE(IsNear(spline->GetControlPoint(0), Vector3(0)));
    // Point 6 moved by (-1, 0, 1), and its handle went along from (6, 0, 0) to (5, 0, 1).
    EXPECT_TRUE(IsNear(spline->GetControlPoint(5), Vector3(5, 0, 1)));
    EXPECT_TRUE(IsNear(spline->GetControlPoint(1), -spline->GetControlPoint(5))) << "mirrored across the seam";

    spline->GetTransform().SetPosition({0, 10, 0});
    EXPECT_TRUE(IsNear(spline->GetPoint(0), Vector3(0, 10, 0)));
    // Point 0 is at the origin, so 3 * (p1 - p0) is 3 * p1, and the transform's offset of 10 is
    // not added.
    EXPECT_TRUE(IsNear(spline->GetVelocity(0), spline->GetControlPoint(1) * 3.0f)) << "a direction, not a place";
}

TEST(PathTest, RemovingANodeRenumbersTheLinksThatLeadPastIt) {
    const auto group = MakeComponent<PathNodeGroup>(R"({"_pathNodes": [
        {"_position": [0, 0, 0], "_isHeadNode": true, "_nodeLinkData": [{"_linkToNodeId": 1}, {"_linkToNodeId": 2}]},
        {"_position": [5, 0, 0], "_nodeLinkData": [{"_linkToNodeId": 2}]},
        {"_position": [9, 0, 0], "_isHeadNode": true, "_nodeLinkData": [{"_linkToNodeId": 0}, {"_linkToNodeId": 1}]}]})");
    EXPECT_EQ(group->GetHeadNode(), group->GetNode(2)) << "the last one flagged";
    EXPECT_EQ(group->GetNearestNode({6, 0, 1}), group->GetNode(1));
    EXPECT_EQ(&group->MakeLink(0, 2), &group->GetNode(0)->_nodeLinkData[1]) << "a link is made once";

    // Links to node 1 disappear and links to node 2 now say 1. The first node keeps one link of
    // two, and so does the last, whose link to 0 needs no change.
    group->RemoveNode(1);
    ASSERT_EQ(group->_pNodeCount(), 2);
    const PathNode& first = *group->GetNode(0);
    const PathNode& last = *group->GetNode(1);
    ASSERT_EQ(first.GetLinkCount(), 1);
    EXPECT_EQ(first.GetNextNode(), &last);
    ASSERT_EQ(last.GetLinkCount(), 1);
    EXPECT_EQ(last.GetNextNode(), &first);

    // Choosing a new head also clears the flag on the old one.
    group->SetHeadNode(0);
    EXPECT_TRUE(first._isHeadNode);
    EXPECT_FALSE(last._isHeadNode);
    EXPECT_TRUE(group->HasHeadNode());
}
