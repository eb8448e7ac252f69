/*
 * Checks the debug drawing helpers by counting what they add to the shared line and triangle
 * corner lists in Draw. LinesOf turns growth of the line list into a number of lines, and Area
 * adds up a sector's triangles so that its fill can be compared with the exact formula. Sectors
 * are tested both as plain shapes and through the immediate calls, whose output depends on a
 * material. The last test follows a floating label through its pool for one frame.
 */
#include "devtools/drawing/DebugDraw.h"

#include "devtools/drawing/DebugFloatingText.h"
#include "devtools/drawing/SectorShape.h"
#include "engine/render/Draw.h"
#include "support/TestKit.h"

namespace {

constexpr Vector3 ORIGIN{0};
constexpr Color INK = Colors::WHITE;

// Two corners make a line, and measuring growth rather than size keeps earlier drawings out of the
// count. The sizes are unsigned, so the list must not shrink while draw runs.
std::size_t LinesOf(const std::function<void()>& draw) {
    const std::size_t before = Draw::LineCorners().size();
    draw();
    return (Draw::LineCorners().size() - before) / 2;
}

// Half the length of the cross product of two sides is a triangle's area, whichever way it is
// wound. The corner count must be a multiple of three, or the last step reads past the end.
float Area(const SectorShape& sector) {
    const std::vector<Vector3> corners = sector.Triangles();
    float area = 0;
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        area += glm::length(glm::cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i])) / 2;
    }
    return area;
}

TEST(DebugDraw, ShapesHaveTheirEdgesAndDegenerateOnesHaveNone) {
    EXPECT_EQ(LinesOf([] { DebugDraw::DrawBox(ORIGIN, Vector3(1), INK); }), 12u);
    EXPECT_EQ(LinesOf([] { DebugDraw::DrawStar(ORIGIN, 1, 2, INK); }), 24u);
    EXPECT_EQ(LinesOf([] { DebugDraw::DrawCylinder(ORIGIN, 1, 1, 10, INK); }), 12u);
    EXPECT_EQ(LinesOf([] { DebugDraw::DrawPlane(ORIGIN, Axis::UP, 2, INK); }), 6u);
    EXPECT_EQ(LinesOf([] { DebugDraw::DrawPlane(ORIGIN, Axis::FORWARD, 2, INK); }), 0u);
    for (const float step : {0.0f, -1.0f}) {
        EXPECT_EQ(LinesOf([=] { DebugDraw::DrawPlane(ORIGIN, Axis::UP, 2, INK, Axis::FORWARD, step); }), 0u);
        EXPECT_EQ(LinesOf([=] { DebugDraw::DrawCircle(ORIGIN, 1, step, INK); }), 0u);
        EXPECT_EQ(LinesOf([=] { DebugDraw::DrawCircleXZ(ORIGIN, 1, step, INK); }), 0u);
        EXPECT_EQ(LinesOf([=] { DebugDraw::DrawCylinder(ORIGIN, 1, 1, step, INK); }), 0u);
    }
}

TEST(DebugDraw, AnOverrideLastsForOneWholeDrawing) {
    const LogCapture log;
    const auto drawCircle = [] { DebugDraw::DrawCircle(ORIGIN, 1, 10, INK); };
    DebugDraw::DrawLineFunc(DebugDraw::EDrawLineFunc::GIZMOS);
    DebugDraw::DrawLineFunc(DebugDraw::EDrawLineFunc::DEBUG);
    EXPECT_TRUE(log.Has("Override draw-line function already set"));
    // All four lines of this circle go the override's way, not just the first; the next circle is
    // back to normal.
    EXPECT_EQ(LinesOf(drawCircle), 0u);
    EXPECT_EQ(LinesOf(drawCircle), 4u);
}

TEST(DebugDraw, SectorsAreFilledWholeWithinTheirCornerLimit) {
    for (const float inner : {0.0f, 0.5f, 0.98f}) {
        const SectorShape sector(inner, 1, 0, 1, 0.001f);
        EXPECT_LE(std::ssize(sector.Outline()), SectorShape::MAX_VERTICES);
        // Dividing by the exact area makes the tolerance relative. For an inner radius of 0.5 that
        // area is (1 - 0.25) / 2 = 0.375, but for 0.98 a mere 0.0198, where an absolute tolerance
        // would hide a missing quarter.
        EXPECT_NEAR(Area(sector) / ((1 - inner * inner) / 2), 1, 0.005f) << inner;
    }
    // An angle range of zero still yields an outline, ending on the outer radius along the x axis.
    EXPECT_TRUE(IsNear(SectorShape(1, 2, 0, 0, 1).Outline().back(), Vector3(2, 0, 0)));
}

TEST(DebugDraw, ASectorThatCannotFitItsCornersSaysSoAndStaysWithinTheLimit) {
    LogCapture log;
    // So many outer corners that one more inner one no longer changes their ratio.
    const SectorShape fan(0, 1, 0, 1, 1e-8f);
    EXPECT_TRUE(log.Has("[DebugDraw.DrawCircleSectorImmediate] Vertex buffer still too small after attempted fix"));
    EXPECT_LE(std::ssize(fan.Outline()), SectorShape::MAX_VERTICES);
    EXPECT_NEAR(Area(fan), 0.5f, 0.005f);

    // A thin inner arc loses corners to the limit faster than the fill expects, which then stops short.
    const float ringArea = Area(SectorShape(0.1f, 1, 0, Math::PI, 0.03f));
    EXPECT_TRUE(log.Has("[DebugDraw.DrawCircleSectorImmediate] Inner vertex overflow for outer vertex 53"));
    const float wholeRing = (1 - 0.01f) * Math::PI / 2;
    // The whole ring is about 1.555, so the short fill must land between about 1.400 and 1.540.
    EXPECT_LT(ringArea, 0.99f * wholeRing);
    EXPECT_GT(ringArea, 0.9f * wholeRing);
}

TEST(DebugDraw, FilledShapesDrawOnlyWithTheirMaterial) {
    const auto trianglesOf = [](const std::function<void()>& draw) {
        const std::size_t before = Draw::TriangleCorners().size();
        draw();
        return (Draw::TriangleCorners().size() - before) / 3;
    };
    const auto drawAll = [] {
        DebugDraw::DrawTriImmediate(ORIGIN, Axis::RIGHT, Axis::UP, INK, INK);
        DebugDraw::DrawQuadImmediate(ORIGIN, Axis::RIGHT, Axis::RIGHT + Axis::UP, Axis::UP, INK, INK);
        DebugDraw::DrawCircleSectorImmediate(ORIGIN, Quaternion(), 1, 2, 0, 1, 1, INK, INK);
    };
    EXPECT_TRUE(DebugDraw::CheckMaterial());
    // The triangle and the quad account for three filled triangles and seven edges, so exceeding
    // both numbers takes the sector as well.
    EXPECT_GT(trianglesOf(drawAll), 3u);
    EXPECT_GT(LinesOf(drawAll), 7u);
}

TEST(DebugDraw, WithoutTheirMaterialFilledShapesDrawNothingAndSayNothing) {
    HideGameContent();
    const LogCapture log;
    const std::size_t triangles = Draw::TriangleCorners().size();
    EXPECT_EQ(LinesOf([] {
                  DebugDraw::DrawTriImmediate(ORIGIN, Axis::RIGHT, Axis::UP, INK, INK);
                  DebugDraw::DrawQuadImmediate(ORIGIN, Axis::RIGHT, Axis::RIGHT + Axis::UP, Axis::UP, INK, INK);
                  DebugDraw::DrawCircleSectorImmediate(ORIGIN, Quaternion(), 1, 2, 0, 1, 1, INK, INK);
              }),
              0u);
    EXPECT_EQ(Draw::TriangleCorners().size(), triangles);
    EXPECT_FALSE(DebugDraw::CheckMaterial());
    EXPECT_TRUE(log.Lines().empty());
    // The lines of the wire shapes need no material.
    EXPECT_EQ(LinesOf([] { DebugDraw::DrawBox(ORIGIN, Vector3(1), INK); }), 12u);
}

TEST(DebugFloatingText, ALabelLastsOneFrame) {
    DebugFloatingText::Draw(ORIGIN, ORIGIN, "Here", INK, nullptr);
    EXPECT_EQ(DebugFloatingTextPool::_pInstance()->_pActiveCount(), 1);
    RunFrames();
    EXPECT_EQ(DebugFloatingTextPool::_pInstance()->_pActiveCount(), 0);
}

} // namespace
