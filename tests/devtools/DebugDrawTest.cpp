#include "devtools/drawing/DebugDraw.h"

#include "devtools/drawing/DebugFloatingText.h"
#include "devtools/drawing/SectorShape.h"
#include "engine/render/Draw.h"
#include "support/TestKit.h"

namespace {

constexpr Vector3 ORIGIN{0};
constexpr Color INK = Colors::WHITE;

std::size_t LinesOf(const std::function<void()>& draw) {
    const std::size_t before = Draw::LineCorners().size();
    draw();
    return (Draw::LineCorners().size() - before) / 2;
}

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
    EXPECT_EQ(LinesOf(drawCircle), 0u);
    EXPECT_EQ(LinesOf(drawCircle), 4u);
}

TEST(DebugDraw, SectorsAreFilledWholeWithinTheirCornerLimit) {
    for (const float inner : {0.0f, 0.5f, 0.98f}) {
        const SectorShape sector(inner, 1, 0, 1, 0.001f);
        EXPECT_LE(std::ssize(sector.Outline()), SectorShape::MAX_VERTICES);
        EXPECT_NEAR(Area(sector) / ((1 - inner * inner) / 2), 1, 0.005f) << inner;
    }
    EXPECT_TRUE(IsNear(SectorShape(1, 2, 0, 0, 1).Outline().back(), Vector3(2, 0, 0)));
}

TEST(DebugFloatingText, ALabelLastsOneFrame) {
    DebugFloatingText::Draw(ORIGIN, ORIGIN, "Here", INK, nullptr);
    EXPECT_EQ(DebugFloatingTextPool::_pInstance()->_pActiveCount(), 1);
    RunFrames();
    EXPECT_EQ(DebugFloatingTextPool::_pInstance()->_pActiveCount(), 0);
}

} // namespace
