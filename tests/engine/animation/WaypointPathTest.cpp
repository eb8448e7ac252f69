/*
 * Checks that a path's positions count its waypoints, stop at both ends and move with the object,
 * and that unevenly spaced waypoints never make the curve run backwards.
 */
#include "engine/animation/WaypointPath.h"

#include "support/TestKit.h"

namespace {

TEST(WaypointPath, PassesThroughItsWaypointsWhereverItsObjectIs) {
    const auto path = MakeComponent<WaypointPath>(R"({"waypoints": [[0, 0, 0], [10, 4, 0], [20, 0, 0]]})");
    path->GetTransform().SetPosition({100, 0, 0});

    EXPECT_EQ(path->MaxPosition(), 2);
    EXPECT_TRUE(IsNear(path->PointAt(-3), {100, 0, 0}));
    EXPECT_TRUE(IsNear(path->PointAt(1), {110, 4, 0}));
    EXPECT_TRUE(IsNear(path->PointAt(7), {120, 0, 0}));
    EXPECT_TRUE(IsNear(path->OrientationAt(1) * Axis::FORWARD, Axis::RIGHT, 0.01f));
    EXPECT_LT((path->OrientationAt(7) * Axis::FORWARD).y, -0.3f);
    // The query point lies 5 units off the curve, so the position has to be recovered from beside
    // the path.
    EXPECT_NEAR(path->ClosestPosition(path->PointAt(1.3f) + Vector3(0, 0, 5), 5), 1.3f, 0.01f);
}

TEST(WaypointPath, NeverDoublesBackBetweenUnevenWaypoints) {
    const auto path = MakeComponent<WaypointPath>(R"({"waypoints": [[0, 0, 0], [30, 0, 0], [31, 2, 0], [60, 2, 0]]})");
    // Stopping at 2.98 keeps the second sample within 3, the last waypoint.
    for (float position = 0; position < 2.98f; position += 0.02f) {
        EXPECT_GE(path->PointAt(position + 0.02f).x, path->PointAt(position).x) << position;
    }
}

} // namespace
