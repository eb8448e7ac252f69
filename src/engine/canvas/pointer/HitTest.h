#pragma once

#include "engine/math/Math.h"
#include "engine/scene/SceneObject.h"

#include <optional>

namespace engine {

class Graphic;

/// Tells what a press would reach, without pressing. Positions are screen pixels from the bottom left.
class HitTest {
public:
    /// The frontmost graphic that catches the pointer there.
    static Ref<Graphic> GraphicAt(Vector2 pixel);
    /// The same graphic's object.
    static Ref<SceneObject> ObjectAt(Vector2 pixel);
    /// The object whose press handlers would be called.
    static Ref<SceneObject> PressTargetAt(Vector2 pixel);
    /// A pixel at which a press hits the object or something below it, as near its middle as can be; none when it is
    /// hidden, covered or off the screen.
    static std::optional<Vector2> ReachablePoint(const SceneObject& object);
};

} // namespace engine
