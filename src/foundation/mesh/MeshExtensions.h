#pragma once

#include "engine/Engine.h"

#include <functional>

namespace engine {
class Camera;
}

/// Operations on meshes and on the objects that show them.
namespace Extensions {

/// For `Draw`: each mesh stays on its own object's layer.
inline constexpr int OWN_LAYER = -1;

/// Both take the triangle's number and its three vertex indices. A trailing, incomplete triangle is skipped.
void ForEachTriangle(const std::vector<int>& indices, const Callback<int, int, int, int>& action);
/// -1 when none matches.
int FindTriangle(const std::vector<int>& indices, const std::function<bool(int, int, int, int)>& match);

/// The box around the object's origin and all unskinned meshes at or below it, in its own space.
Bounds GetLocalMeshBounds(const SceneObject& object);

/// Draws the object's meshes in this frame, as if it stood at `matrix`. Skinned ones ignore camera and layer.
void Draw(Ref<SceneObject> object, const Matrix4& matrix, const Camera* camera = nullptr, int layer = OWN_LAYER);
void Draw(Ref<SceneObject> object, const Transform& transform, const Camera* camera = nullptr, int layer = OWN_LAYER);
void Draw(Ref<SceneObject> object, Vector3 position, Quaternion rotation, Vector3 scale, const Camera* camera = nullptr,
          int layer = OWN_LAYER);

} // namespace Extensions
