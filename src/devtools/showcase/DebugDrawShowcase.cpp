/*
 * Redraws a floor and a labelled row of debug shapes every frame. Each shape asks NextPlace for
 * its centre, which also draws the label and moves a shared counter on, so the order of the draw
 * calls is the order of the row. The counter has to return to zero at the start of a frame, or the
 * row would wander off to the right.
 */
#include "devtools/showcase/DebugDrawShowcase.h"

#include "devtools/drawing/DebugDraw.h"
#include "devtools/drawing/DebugFloatingText.h"

namespace {

constexpr float SPACING = 2.6f;
constexpr float RADIUS = 1;
constexpr float INNER_RADIUS = 0.3f;
constexpr float ARC_LENGTH = 0.3f;
constexpr float FLOOR_SIZE = 20;
constexpr float SECTOR_ANGLE = 1.5f * Math::PI;
constexpr Vector3 LABEL_OFFSET{0, 1.9f, 0};

} // namespace

ENGINE_DESCRIBE(DebugDrawShowcase, type) {
    type.Field("_camera", &DebugDrawShowcase::_camera);
}

void DebugDrawShowcase::OnFrame() {
    _placeCount = 0;
    // The floor lies one radius below the world's origin, so it does not follow this object as the
    // row does.
    DebugDraw::DrawPlane(Axis::DOWN * RADIUS, Axis::UP, FLOOR_SIZE, Colors::GREY);
    DebugDraw::DrawTransform(NextPlace("Transform"), Quaternion(), Vector3(RADIUS));
    DebugDraw::DrawBox(NextPlace("Box"), Vector3(RADIUS), Colors::YELLOW);
    DebugDraw::DrawStar(NextPlace("Star"), INNER_RADIUS, RADIUS, Colors::CYAN);
    DebugDraw::DrawCylinder(NextPlace("Cylinder"), RADIUS, 2 * RADIUS, ARC_LENGTH, Colors::GREEN);
    DebugDraw::DrawCircle(NextPlace("Circle"), RADIUS, ARC_LENGTH, Colors::MAGENTA);
    DebugDraw::DrawCircleSectorImmediate(NextPlace("Sector"), Quaternion(), INNER_RADIUS, RADIUS, 0, SECTOR_ANGLE,
                                         ARC_LENGTH, Colors::RED, Colors::WHITE);
}

Vector3 DebugDrawShowcase::NextPlace(const std::string& name) {
    // The counter is used before it is raised, so the places lie 0, 2.6 and 5.2 units along and so
    // on. Shapes of radius 1 then keep a gap of 0.6.
    const Vector3 place = GetTransform().Position() + Axis::RIGHT * (SPACING * static_cast<float>(_placeCount++));
    DebugFloatingText::Draw(place, LABEL_OFFSET, name, Colors::WHITE, _camera);
    return place;
}
