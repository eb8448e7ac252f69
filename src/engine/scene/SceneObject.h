#pragma once

#include "engine/core/Ref.h"
#include "engine/reflect/Type.h"

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class Transform;

/// Which placement an object keeps when it gets another parent.
enum class eKeep { LOCAL, WORLD };

/// Whether a search also enters objects that are switched off. The object it starts from is always searched.
enum class eSearch { ACTIVE_ONLY, INCLUDE_INACTIVE };

/// A node of the scene tree. It owns its children and its components, the first of which is its `Transform`.
class SceneObject final : public Object {
    ENGINE_TYPE(SceneObject, Object)

public:
    /// A new, active object in the current scene.
    static Ref<SceneObject> Create(std::string name, SceneObject* parent = nullptr);
    /// The same with another kind of transform, such as `TypeOf<RectTransform>()`.
    static Ref<SceneObject> Create(std::string name, SceneObject* parent, const Type& transformType);

    SceneObject(const SceneObject&) = delete;
    ~SceneObject() override;

    const std::string& Name() const override { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down to this object, joined by '/'.
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int Layer() const { return _layer; }
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);

    /// The object's own switch.
    bool IsActiveSelf() const { return _isActiveSelf; }
    /// Whether it and all its ancestors are switched on. Never true in a template.
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    /// Runs the creation, enable or disable callbacks of the whole subtree before it returns.
    void SetActive(bool isActive);
    /// Spares a root object, with all below it, when another scene is loaded. Harmless on a child.
    void KeepAcrossScenes() { _isKept = true; }
    /// Whether this belongs to a loaded template, which exists only to be copied.
    bool IsTemplate() const;

    Transform& GetTransform() const { return *_transform; }

    /// Null for a root.
    SceneObject* Parent() const { return _parent; }
    SceneObject& Root();
    /// Becomes the last child of `parent`, or a root when that is null.
    void SetParent(SceneObject* parent, eKeep keep = eKeep::LOCAL);
    /// Also true for the object itself.
    bool IsWithin(const SceneObject& ancestor) const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& Child(int index) const { return *_children.at(index); }
    /// A snapshot, safe to walk while the tree changes.
    std::vector<Ref<SceneObject>> Children() const;
    int SiblingIndex() const;
    /// Clamped to the siblings.
    void SetSiblingIndex(int index);
    void MoveToLastSibling();
    /// Follows a path of names, inactive objects included. ".." is the parent, and "**/Name" is the first
    /// descendant of that name at any depth.
    Ref<SceneObject> Find(std::string_view path) const;

    /// On an active object, the component's `OnCreate` and `OnEnable` run inside this call.
    template <class T, class... Args>
    Ref<T> AddComponent(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        const Ref<T> added = component;
        Attach(component);
        return added;
    }

    /// Empty when the type is abstract or no component.
    Ref<Component> AddComponent(const Type& type);

    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }

    /// In their order. Do not walk this while calling out; `GetComponents<Component>()` is a snapshot.
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // `T` is a class, a base class or an interface. Searches start with this object and go depth-first.

    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(Complete<T>(component))) {
                return match;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> matches;
        AppendComponents(matches);
        return matches;
    }

    template <class T>
    Ref<T> GetComponentInParent() const {
        const Ref<T> own = GetComponent<T>();
        return own || _parent == nullptr ? own : _parent->GetComponentInParent<T>();
    }

    template <class T>
    Ref<T> GetComponentInChildren(eSearch search = eSearch::ACTIVE_ONLY) const {
        for (const SceneObject* object : Subtree(search)) {
            if (const Ref<T> match = object->GetComponent<T>()) {
                return match;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(eSearch search = eSearch::ACTIVE_ONLY) const {
        std::vector<Ref<T>> matches;
        for (const SceneObject* object : Subtree(search)) {
            object->AppendComponents(matches);
        }
        return matches;
    }

    /// The first component of a described type, or of one derived from it.
    Ref<Component> GetComponent(const Type& type) const;
    /// This object and those below it, parents first.
    std::vector<SceneObject*> Subtree(eSearch search = eSearch::INCLUDE_INACTIVE) const;

    /// Calls the described method of that name on every component that has one. False when none has.
    /// Make the argument with `Box`.
    bool SendMessage(std::string_view method, const std::any& argument = {});

private:
    friend class Copier;
    friend class Lifecycle;
    friend class SceneTree;
    friend class Transform;

    SceneObject(std::string name, const Type& transformType);

    /// Puts off the need for the definition of `Component` until a search is used.
    template <class T>
    static std::conditional_t<true, Component, T>* Complete(const std::unique_ptr<Component>& component) {
        return component.get();
    }

    template <class T>
    void AppendComponents(std::vector<Ref<T>>& matches) const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(Complete<T>(component))) {
                matches.emplace_back(match);
            }
        }
    }

    /// Takes ownership.
    void Attach(Component* component);
    void AppendSubtree(std::vector<SceneObject*>& objects, eSearch search) const;

    std::string _name;
    std::string _tag;
    SceneObject* _parent = nullptr;
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    int _layer = 0;
    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = false;
    /// On a root: whether it is in the scene, rather than a template or still being built.
    bool _isSceneRoot = false;
    bool _isKept = false;
    bool _isBeingDestroyed = false;
};

/// Copies a template or a live object with all below it, under `parent` or as a root. References within the subtree
/// point into the copy, its local placement is the original's, and its name gains "(Clone)".
Ref<SceneObject> Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
/// Copies the component's whole object, and gives the component's counterpart.
Ref<Component> InstantiateComponent(const Component& original, SceneObject* parent);

template <class T>
    requires(!std::is_same_v<T, SceneObject>)
Ref<T> Instantiate(const T& original, SceneObject* parent = nullptr) {
    return InstantiateComponent(original, parent).template As<T>();
}

/// Destroys a scene object, or one component, at the end of the frame in which `delay` scaled seconds have passed.
/// Null, and destroying twice, are harmless.
void Destroy(Object* target, float delay = 0);
/// Destroys at once. The memory stays valid until the frame's end, so this is safe inside the target's own callback.
void DestroyNow(Object* target);

} // namespace engine
