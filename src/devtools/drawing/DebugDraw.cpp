/*
 * Turns shapes into line segments or filled faces and passes them to the engine's Draw functions.
 * Line shapes build their points first, then send each segment through DebugDraw::DrawLine, which
 * picks the line function from shared state. Immediate shapes bypass that choice and need a
 * material instead. An override set beforehand lasts for one outermost drawing: each drawing opens
 * a DrawingScope, and the last one to close resets the state.
 */
#include "devtools/drawing/DebugDraw.h"

#include "devtools/drawing/SectorShape.h"
#include "engine/app/Application.h"
#include "engine/render/Draw.h"
#include "engine/render/Material.h"

#include <algorithm>
#include <ranges>

namespace {

using EDrawLineFunc = DebugDraw::EDrawLineFunc;
using PointTransform = DebugDraw::PointTransform;
using Points = std::vector<Vector3>;

constexpr int FEWEST_CIRCLE_SEGMENTS = 4;
/// For each axis, the bit of a box corner's index that is set on the positive side.
constexpr std::array<int, 3> AXIS_BITS = {4, 2, 1};
constexpr int BOX_CORNER_COUNT = 8;
/// The filled and outlined shapes draw only while this material is found.
constexpr std::string_view MATERIAL_PATH = "Shaders/DebugDrawShader";

// Shared by all drawings. The lock counts the drawing scopes now open, and the override is what
// the next or current drawing uses.
struct State {
    EDrawLineFunc _overrideDrawLineFunc = EDrawLineFunc::NULL_;
    int _drawLineOverrideLock = 0;
};

/// Looked for once, at the first filled or outlined shape.
struct ImmediateMaterial {
    bool isLookedFor = false;
    Ref<Material> material;
};

/// Lives as long as a drawing does. The outermost one clears the override when it ends.
class DrawingScope {
public:
    DrawingScope() { ++Lasting<State>()._drawLineOverrideLock; }
    DrawingScope(const DrawingScope&) = delete;

    // DrawBox holds the lock at 1, and each of its lines raises it to 2 and lowers it to 1 again,
    // so the override survives all twelve edges. Without the outer scope the first line would
    // clear it and the others would use the default.
    ~DrawingScope() {
        if (--Lasting<State>()._drawLineOverrideLock <= 0) {
            Lasting<State>() = {};
        }
    }
};

void DrawLine_Debug(Vector3 start, Vector3 end, Color colour) {
    Draw::Line(start, end, colour);
}

void DrawLine_Gizmos(Vector3 start, Vector3 end, Color colour) {
    if (Application::IsEditor()) {
        Draw::Line(start, end, colour);
    }
}

Points Transformed(Points points, const PointTransform& transform) {
    // Calling an empty std::function throws, so an absent transform has to be skipped.
    if (transform) {
        std::ranges::transform(points, points.begin(), transform);
    }
    return points;
}

Vector3 InSpace(Vector3 point, const Transform* space) {
    return space != nullptr ? space->TransformPoint(point) : point;
}

// Extents are half sizes. The corner's index tells its sides: 5 is binary 101, so it lies at +x,
// -y, +z. DrawBox and DrawStar both depend on this numbering. The offsets are added in local
// space, before the space's transform is applied.
Points BoxCorners(Vector3 centre, Vector3 extents, const Transform* space) {
    Points corners;
    for (int corner = 0; corner < BOX_CORNER_COUNT; ++corner) {
        Vector3 offset;
        for (int axis = 0; axis < Vector3::length(); ++axis) {
            offset[axis] = (corner & AXIS_BITS[axis]) != 0 ? extents[axis] : -extents[axis];
        }
        corners.push_back(InSpace(centre + offset, space));
    }
    return corners;
}

/// Starts on one axis and turns towards the other.
Points Ring(Vector3 centre, float radius, float arcLength, Vector3 from, Vector3 towards) {
    // Written as a negation so that NaN is refused along with zero and negative lengths, before
    // the division below.
    if (!(arcLength > 0)) {
        return {};
    }
    // Rounding up keeps each segment no longer than asked. Radius 1 with arc length 0.5 gives 6.28
    // / 0.5 = 12.57, so 13 points; arc length 10 would give 1 and is raised to 4. The first point
    // is not repeated at the end, because DrawLoop closes the ring.
    const int count = std::max(Math::CeilToInt(2 * Math::PI * radius / arcLength), FEWEST_CIRCLE_SEGMENTS);
    Points points;
    for (int i = 0; i < count; ++i) {
        const float angle = 2 * Math::PI * static_cast<float>(i) / static_cast<float>(count);
        points.push_back(centre + (from * std::cos(angle) + towards * std::sin(angle)) * radius);
    }
    return points;
}

void DrawLoop(const Points& points, Color colour, DebugDraw::DDrawLineFunc drawLine = &DebugDraw::DrawLine) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The remainder joins the last point to the first: four points give 0-1, 1-2, 2-3 and 3-0.
        // An empty list never reaches it.
        drawLine(points[i], points[(i + 1) % points.size()], colour);
    }
}

// Face and outline are separate lists because a shape cut into triangles has inner edges that its
// outline should not show. The edges go straight to Draw::Line, so an override does not affect
// them.
void DrawSolid(Draw::eShape shape, const Points& face, Color faceColour, const Points& outline, Color edgeColour) {
    if (faceColour.a > 0) {
        Draw::Shapes(shape, face, faceColour);
    }
    if (edgeColour.a > 0) {
        DrawLoop(outline, edgeColour, &Draw::Line);
    }
}

} // namespace

void DebugDraw::_setOverrideDrawLineFunc(EDrawLineFunc function) {
    EDrawLineFunc& current = Lasting<State>()._overrideDrawLineFunc;
    // The first override waiting for a drawing wins, and a second is refused with a warning. NULL_
    // is accepted at any time and cancels the one that is waiting.
    if (function != EDrawLineFunc::NULL_ && current != EDrawLineFunc::NULL_) {
        Log::Warning("Override draw-line function already set");
        return;
    }
    current = function;
}

// NULL_ and DEBUG lead to the same function; GIZMOS alone is treated differently.
DebugDraw::DDrawLineFunc DebugDraw::_drawLineFunc() {
    return Lasting<State>()._overrideDrawLineFunc == EDrawLineFunc::GIZMOS ? &DrawLine_Gizmos : &DrawLine_Debug;
}

void DebugDraw::DrawLine(Vector3 start, Vector3 end, Color colour) {
    // For a line drawn by itself this is the outermost scope, so the override ends with it.
    const DrawingScope scope;
    _drawLineFunc()(start, end, colour);
}

void DebugDraw::DrawTransform(Vector3 position, Quaternion rotation, Vector3 scale) {
    const DrawingScope scope;
    // Each scale component is the length of its arm along the rotated axis, and a negative one
    // makes the arm point the other way.
    DrawLine(position, position + rotation * Axis::RIGHT * scale.x, Colors::RED);
    DrawLine(position, position + rotation * Axis::UP * scale.y, Colors::GREEN);
    DrawLine(position, position + rotation * Axis::FORWARD * scale.z, Colors::BLUE);
}

void DebugDraw::DrawPlane(Vector3 position, Vector3 normal, float size, Color colour, Vector3 forwardHint,
                          float spacing) {
    const DrawingScope scope;
    // Both cross products lie in the plane and at right angles to each other, which gives the grid
    // its two directions. The forward hint decides how the grid is turned.
    const Vector3 across = Math::Normalised(glm::cross(normal, forwardHint));
    const Vector3 along = Math::Normalised(glm::cross(across, normal));
    // The scope is already open here, so a plane that draws nothing still uses up the override.
    if (!(spacing > 0) || along == Vector3(0)) {
        return;
    }
    const float start = -std::trunc(size / 2 / spacing) * spacing;
    const float end = start + size;
    const int lastLine = Math::FloorToInt(size / spacing);
    // The second pass swaps the roles, so the lines that were stepped across are now run along.
    for (const auto& [step, run] : {std::pair(across, along), std::pair(along, across)}) {
        for (int line = 0; line <= lastLine; ++line) {
            const Vector3 base = position + step * (start + static_cast<float>(line) * spacing);
            DrawLine(base + run * start, base + run * end, colour);
        }
    }
}

void DebugDraw::DrawPlane(Vector3 position, Vector3 normal, float distance, float size, Color colour,
                          Vector3 forwardHint, float spacing) {
    // Moves the position along the normal by its signed distance from the plane, which needs a
    // normal of length 1. With normal (0, 1, 0) and distance 2, position (3, 7, 0) is 5 above the
    // plane and becomes (3, 2, 0).
    const Vector3 onPlane = position - normal * (glm::dot(position, normal) - distance);
    DrawPlane(onPlane, normal, size, colour, forwardHint, spacing);
}

void DebugDraw::DrawPlane4(Vector3 position, Vector4 plane, float size, Color colour, Vector3 forwardHint,
                           float spacing) {
    // The four numbers describe the points where dot(normal, point) + w = 0, while the overload
    // expects dot(normal, point) = distance, hence the minus sign. A w of -2 means distance 2.
    DrawPlane(position, Vector3(plane), -plane.w, size, colour, forwardHint, spacing);
}

void DebugDraw::DrawBox(Vector3 centre, Vector3 extents, Color colour, const Transform* space) {
    const DrawingScope scope;
    const Points corners = BoxCorners(centre, extents, space);
    for (const int bit : AXIS_BITS | std::views::reverse) {
        for (int corner = 0; corner < BOX_CORNER_COUNT; ++corner) {
            // Starting only from corners whose bit is clear draws each edge once, four for each
            // axis. For bit 2, corner 1 is joined to corner 3.
            if ((corner & bit) == 0) {
                DrawLine(corners[corner], corners[corner | bit], colour);
            }
        }
    }
}

void DebugDraw::DrawStar(Vector3 position, float innerRadius, float outerRadius, Color colour, const Transform* space) {
    const DrawingScope scope;
    const Points corners = BoxCorners(position, Vector3(innerRadius), space);
    for (int axis = 0; axis < Vector3::length(); ++axis) {
        for (int corner = 0; corner < BOX_CORNER_COUNT; ++corner) {
            Vector3 tip = position;
            // A corner is joined to the tip on its own side of each axis, so corner 5 gets lines
            // to the +x, -y and +z tips. Each of the six tips ends up with four lines.
            tip[axis] += (corner & AXIS_BITS[axis]) != 0 ? outerRadius : -outerRadius;
            // The tip still has to be taken into the space here, whereas BoxCorners has already
            // done so for the corners.
            DrawLine(InSpace(tip, space), corners[corner], colour);
        }
    }
}

void DebugDraw::DrawCylinder(Vector3 centre, float radius, float height, float arcLength, Color colour,
                             const PointTransform& transform) {
    const DrawingScope scope;
    const Vector3 half = Axis::UP * (height / 2);
    const Points bottom = Transformed(Ring(centre - half, radius, arcLength, Axis::FORWARD, Axis::RIGHT), transform);
    // Uses the same radius, arc length and starting axis as the bottom, so both rings have equally
    // many points and index i lies directly above its partner before the transform.
    const Points top = Transformed(Ring(centre + half, radius, arcLength, Axis::FORWARD, Axis::RIGHT), transform);
    DrawLoop(bottom, colour);
    DrawLoop(top, colour);
    for (std::size_t i = 0; i < bottom.size(); ++i) {
        DrawLine(bottom[i], top[i], colour);
    }
}

void DebugDraw::DrawRectangleXZ(Vector3 centre, float width, float height, Color colour,
                                const PointTransform& transform) {
    const DrawingScope scope;
    const Vector3 x = Axis::RIGHT * (width / 2);
    const Vector3 z = Axis::FORWARD * (height / 2);
    // The corners go round the rectangle in order; any other order would make DrawLoop draw
    // diagonals.
    DrawLoop(Transformed({centre - x - z, centre - x + z, centre + x + z, centre + x - z}, transform), colour);
}

void DebugDraw::DrawCircle(Vector3 centre, float radius, float arcLength, Color colour,
                           const PointTransform& transform) {
    const DrawingScope scope;
    DrawLoop(Transformed(Ring(centre, radius, arcLength, Axis::RIGHT, Axis::UP), transform), colour);
}

void DebugDraw::DrawCircleXZ(Vector3 centre, float radius, float arcLength, Color colour,
                             const PointTransform& transform) {
    const DrawingScope scope;
    // The choice of axes puts the ring in the XZ plane; DrawCircle differs only in passing right
    // and up.
    DrawLoop(Transformed(Ring(centre, radius, arcLength, Axis::FORWARD, Axis::RIGHT), transform), colour);
}

bool DebugDraw::CheckMaterial() {
    ImmediateMaterial& immediate = Lasting<ImmediateMaterial>();
    // The flag is set before the load, so a material that was not found is not searched for again
    // by every later shape.
    if (!std::exchange(immediate.isLookedFor, true)) {
        immediate.material = Resources::Load<Material>(MATERIAL_PATH);
    }
    return static_cast<bool>(immediate.material);
}

void DebugDraw::DrawTriImmediate(Vector3 a, Vector3 b, Vector3 c, Color faceColour, Color edgeColour,
                                 const PointTransform& transform) {
    // Though the line function is not used, the scope still makes this count as the drawing that
    // consumes a waiting override.
    const DrawingScope scope;
    if (!CheckMaterial()) {
        return;
    }
    const Points corners = Transformed({a, b, c}, transform);
    DrawSolid(Draw::eShape::TRIANGLES, corners, faceColour, corners, edgeColour);
}

void DebugDraw::DrawQuadImmediate(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color faceColour, Color edgeColour,
                                  const PointTransform& transform) {
    const DrawingScope scope;
    if (!CheckMaterial()) {
        return;
    }
    const Points corners = Transformed({a, b, c, d}, transform);
    DrawSolid(Draw::eShape::QUADS, corners, faceColour, corners, edgeColour);
}

void DebugDraw::DrawCircleSectorImmediate(Vector3 position, Quaternion rotation, float innerRadius, float outerRadius,
                                          float startAngle, float endAngle, float maxEdgeLength, Color fillColour,
                                          Color edgeColour, const PointTransform& transform) {
    const DrawingScope scope;
    // The length is tested first, so a bad one returns without triggering the material lookup.
    if (!(maxEdgeLength > 0) || !CheckMaterial()) {
        return;
    }
    const SectorShape sector(innerRadius, outerRadius, startAngle, endAngle, maxEdgeLength);
    const PointTransform place = [&](Vector3 point) {
        // The sector's points are rotated, then moved, and only then given to the caller's
        // transform, which therefore receives placed points and not the sector's own coordinates.
        const Vector3 placed = position + rotation * point;
        return transform ? transform(placed) : placed;
    };
    // Triangles are not built for an invisible fill, and DrawSolid skips the empty face by the
    // same alpha test.
    const Points face = fillColour.a > 0 ? Transformed(sector.Triangles(), place) : Points();
    DrawSolid(Draw::eShape::TRIANGLES, face, fillColour, Transformed(sector.Outline(), place), edgeColour);
}
