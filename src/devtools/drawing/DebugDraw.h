#pragma once

#include "engine/Engine.h"

#include <functional>

/// Draws diagnostic shapes in the world, for the current frame only. A spacing, arc length or edge length that is not
/// above 0 draws nothing.
class DebugDraw {
public:
    /// DEBUG lines always show; GIZMOS lines only in a development scene.
    enum class EDrawLineFunc { NULL_, DEBUG, GIZMOS };

    using DDrawLineFunc = void (*)(Vector3 start, Vector3 end, Color colour);
    /// Applied to every point of a shape, unless empty.
    using PointTransform = std::function<Vector3(Vector3)>;

    static constexpr float DefaultPlaneRes = 1;

    /// Applies to the next drawing only.
    static void _setOverrideDrawLineFunc(EDrawLineFunc function);
    static void DrawLineFunc(EDrawLineFunc function) { _setOverrideDrawLineFunc(function); }
    static DDrawLineFunc _drawLineFunc();

    static void DrawLine(Vector3 start, Vector3 end, Color colour);
    /// The three axes, in red, green and blue.
    static void DrawTransform(Vector3 position, Quaternion rotation, Vector3 scale);
    /// A square grid. Nothing is drawn when the normal is parallel to the forward hint.
    static void DrawPlane(Vector3 position, Vector3 normal, float size, Color colour,
                          Vector3 forwardHint = Axis::FORWARD, float spacing = DefaultPlaneRes);
    // These draw the grid around the plane's point that is nearest to the position.
    static void DrawPlane(Vector3 position, Vector3 normal, float distance, float size, Color colour,
                          Vector3 forwardHint = Axis::FORWARD, float spacing = DefaultPlaneRes);
    static void DrawPlane4(Vector3 position, Vector4 plane, float size, Color colour,
                           Vector3 forwardHint = Axis::FORWARD, float spacing = DefaultPlaneRes);
    static void DrawBox(Vector3 centre, Vector3 extents, Color colour, const Transform* space = nullptr);
    static void DrawStar(Vector3 position, float innerRadius, float outerRadius, Color colour,
                         const Transform* space = nullptr);
    static void DrawCylinder(Vector3 centre, float radius, float height, float arcLength, Color colour,
                             const PointTransform& transform = {});
    static void DrawRectangleXZ(Vector3 centre, float width, float height, Color colour,
                                const PointTransform& transform = {});
    /// In the XY plane.
    static void DrawCircle(Vector3 centre, float radius, float arcLength, Color colour,
                           const PointTransform& transform = {});
    static void DrawCircleXZ(Vector3 centre, float radius, float arcLength, Color colour,
                             const PointTransform& transform = {});

    // Filled and outlined shapes, which do not go through the line function. A clear colour leaves its part out, and
    // without their material they draw nothing.

    /// Whether the material of the filled and outlined shapes is there. It is looked for once.
    static bool CheckMaterial();

    static void DrawTriImmediate(Vector3 a, Vector3 b, Vector3 c, Color faceColour, Color edgeColour,
                                 const PointTransform& transform = {});
    static void DrawQuadImmediate(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color faceColour, Color edgeColour,
                                  const PointTransform& transform = {});
    /// A piece of a ring in the rotation's XY plane. Angles are radians.
    static void DrawCircleSectorImmediate(Vector3 position, Quaternion rotation, float innerRadius, float outerRadius,
                                          float startAngle, float endAngle, float maxEdgeLength, Color fillColour,
                                          Color edgeColour, const PointTransform& transform = {});
};
