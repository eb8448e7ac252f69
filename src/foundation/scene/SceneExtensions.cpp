#include "foundation/scene/SceneExtensions.h"

#include "engine/app/Application.h"

namespace Extensions {

std::string GetFullName(const SceneObject& object, char separator) {
    const std::string above = object.Parent() != nullptr ? GetFullName(*object.Parent(), separator) : "";
    return above + separator + object.Name();
}

std::string GetFullName(const Component& component, char separator) {
    return GetFullName(component.Owner(), separator);
}

void hardDestroyGameObject(Ref<SceneObject>& object) {
    if (Application::IsPlaying()) {
        Destroy(object);
    } else {
        DestroyNow(object);
    }
    object = nullptr;
}

void SetLayerRecursively(SceneObject& object, int layer) {
    // The engine has no such layer and would throw; a wrong number must not stop the caller.
    if (layer < 0 || layer >= Layers::COUNT) {
        Log::Info("Layer: {}", layer);
        return;
    }
    object.SetLayerRecursively(layer);
}

void SetTagRecursively(SceneObject& object, const std::string& tag) {
    for (SceneObject* each : object.Subtree()) {
        each->SetTag(tag);
    }
}

Ref<Transform> FindChildDeep(const Transform& transform, std::string_view name) {
    for (const SceneObject* object : transform.Owner().Subtree()) {
        if (const Ref<SceneObject> found = object->Find(name)) {
            return &found->GetTransform();
        }
    }
    return nullptr;
}

Vector3 LocalTransformPoint(const Transform& transform, Vector3 point) {
    return transform.LocalRotation() * (transform.LocalPosition() + transform.LocalScale() * point);
}

Vector3 LocalTransformVector(const Transform& transform, Vector3 vector) {
    return transform.LocalRotation() * (transform.LocalScale() * vector);
}

Vector3 LocalTransformDirection(const Transform& transform, Vector3 direction) {
    return transform.LocalRotation() * direction;
}

bool IsInfrontOf(const Transform& a, const Transform& b, float distanceOffset) {
    return glm::dot(b.Forward(), a.Position() - b.Position()) > distanceOffset;
}

} // namespace Extensions
