#pragma once

#include "engine/Engine.h"

/// Operations on scene objects and their hierarchy.
namespace Extensions {

/// The path from the root, with the separator before every level: "/Root/Leaf".
std::string GetFullName(const SceneObject& object, char separator = '/');
std::string GetFullName(const Component& component, char separator = '/');

/// Adds the component when the object has none, and then tells `onNewComponent`.
template <class ComponentT>
Ref<ComponentT> EnsureComponent(SceneObject& object, const Callback<Ref<ComponentT>>& onNewComponent = {}) {
    Ref<ComponentT> component = object.GetComponent<ComponentT>();
    if (!component) {
        component = object.AddComponent<ComponentT>();
        onNewComponent(component);
    }
    return component;
}

template <class ComponentT>
Ref<ComponentT> EnsureComponent(const Component& component, const Callback<Ref<ComponentT>>& onNewComponent = {}) {
    return EnsureComponent<ComponentT>(component.Owner(), onNewComponent);
}

/// Copies a template and gives the copy's component. A copy that has none is reported, and stays in the scene.
template <class TComponentToReturn>
Ref<TComponentToReturn> Instantiate(const SceneObject& original) {
    const Ref<SceneObject> copy = engine::Instantiate(original);
    const Ref<TComponentToReturn> component = copy->GetComponent<TComponentToReturn>();
    if (!component) {
        Log::Error(R"(Object "{}" does not have component "{}" attached)", copy->Name(),
                   ShortTypeName(typeid(TComponentToReturn)));
    }
    return component;
}

template <class TComponentToReturn>
Ref<TComponentToReturn> Instantiate(std::string_view templateName) {
    const Ref<SceneObject> original = Resources::LoadTemplate(templateName);
    if (!original) {
        Log::Error(R"(Couldn't load prefab "{}" from resources)", templateName);
        return nullptr;
    }
    return Extensions::Instantiate<TComponentToReturn>(*original);
}

/// Destroys the object, at once when the game is not playing, and clears the reference.
void hardDestroyGameObject(Ref<SceneObject>& object);

// These include inactive descendants.
/// A number that is no layer is logged, and the layers stay as they were.
void SetLayerRecursively(SceneObject& object, int layer);
void SetTagRecursively(SceneObject& object, const std::string& tag);

/// Looks for a name or a path among the children, then below each of them in turn.
Ref<Transform> FindChildDeep(const Transform& transform, std::string_view name);

/// The local rotation applies last, so it turns the local position too.
Vector3 LocalTransformPoint(const Transform& transform, Vector3 point);
Vector3 LocalTransformVector(const Transform& transform, Vector3 vector);
Vector3 LocalTransformDirection(const Transform& transform, Vector3 direction);

/// Whether `a` lies more than `distanceOffset` ahead of `b`, along `b`'s forward axis.
bool IsInfrontOf(const Transform& a, const Transform& b, float distanceOffset = 0);

} // namespace Extensions
