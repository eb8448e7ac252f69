#pragma once

#include "engine/Engine.h"

namespace drive {

/// The active objects that a script's name stands for, in the order of the tree.
///
/// "Screen_Shop/Slot[2]/Buy" is a "Buy" anywhere below the third "Slot" anywhere below a "Screen_Shop". Each part is an
/// object's name, less any "(Clone)", or the class of one of its components.
std::vector<Ref<SceneObject>> FindObjects(std::string_view query);
/// A pixel at which one of those objects can be pressed now.
std::optional<Vector2> PressablePoint(std::string_view query);

} // namespace drive
