/*
 * Implements a node of the scene tree: its place among its siblings, its switch and layer, its
 * components, and searches by path or type. Changes of ownership go through `SceneTree`, which
 * runs no callbacks; `Lifecycle::Refresh` follows once the object's state is complete, because it
 * may call out to components. Parents and children are linked both ways, with ownership running
 * downwards through the `_children` lists.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace engine {
namespace {

// Goes depth-first, so a match below an earlier child wins over a later child: with children A and
// X, and another X under A, the result is A's X.
Ref<SceneObject> FindChild(const SceneObject& parent, std::string_view name, bool isAnyDepth) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        SceneObject& child = parent.Child(i);
        if (child.Name() == name) {
            return &child;
        }
        if (const Ref<SceneObject> below = isAnyDepth ? FindChild(child, name, true) : nullptr) {
            return below;
        }
    }
    return nullptr;
}

// A parent scaled to 0 on an axis cannot be compensated for; 0 keeps infinity and NaN out of the
// local scale.
float Ratio(float value, float divisor) {
    return divisor != 0 ? value / divisor : 0;
}

} // namespace

ENGINE_DESCRIBE(SceneObject, type) {
    type.Field("name", &SceneObject::_name)
        .Field("tag", &SceneObject::_tag)
        .Property("layer", &SceneObject::Layer, &SceneObject::SetLayer)
        .Property("active", &SceneObject::IsActiveSelf, &SceneObject::SetActive);
}

SceneObject::SceneObject(std::string name, const Type& transformType) : _name(std::move(name)) {
    // Checked before the cast below, which does not check anything itself.
    if (!transformType.IsA(Transform::StaticType())) {
        throw std::invalid_argument(transformType.Name() + " is no transform");
    }
    _transform = static_cast<Transform*>(transformType.Create().release());
    Attach(_transform);
}

// Defined here because the header only declares `Component`, and deleting the owned components
// needs its full definition.
SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, SceneObject* parent) {
    return Create(std::move(name), parent, Transform::StaticType());
}

Ref<SceneObject> SceneObject::Create(std::string name, SceneObject* parent, const Type& transformType) {
    SceneObject& object = SceneTree::Insert(SceneTree::MakeDetached(std::move(name), transformType), parent);
    // The layer is inherited at creation only; `SetParent` leaves it alone. It is set before
    // `Refresh`, so callbacks already see it.
    object._layer = parent != nullptr ? parent->_layer : 0;
    Lifecycle::Refresh(object);
    return &object;
}

std::string SceneObject::Path() const {
    return _parent != nullptr ? _parent->Path() + "/" + _name : _name;
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::COUNT) {
        throw std::out_of_range(fmt::format("there is no layer {}", layer));
    }
    _layer = layer;
}

void SceneObject::SetLayerRecursively(int layer) {
    // Starts with this object, so a layer out of range throws before anything has changed.
    for (SceneObject* object : Subtree()) {
        object->SetLayer(layer);
    }
}

void SceneObject::SetActive(bool isActive) {
    if (_isActiveSelf != isActive) {
        _isActiveSelf = isActive;
        Lifecycle::Refresh(*this);
    }
}

// The answer comes from the topmost object. It is also true for a tree that is still detached,
// since `_isSceneRoot` is set on insertion.
bool SceneObject::IsTemplate() const {
    return _parent != nullptr ? _parent->IsTemplate() : !_isSceneRoot;
}
SceneObject& SceneObject::Root() {
    return _parent != nullptr ? _parent->Root() : *this;
}

void SceneObject::SetParent(SceneObject* parent, eKeep keep) {
    if (parent == _parent) {
        return;
    }
    // Otherwise the object would end up owning itself through its descendants, cut off from the
    // scene.
    if (parent != nullptr && parent->IsWithin(*this)) {
        Log::Error("[SceneObject] {} cannot be put under itself", Path());
        return;
    }
    // Read before the move, because world placement depends on the old parent.
    const Vector3 position = _transform->Position();
    const Quaternion rotation = _transform->Rotation();
    const Vector3 scale = _transform->WorldScale();
    SceneTree::Insert(SceneTree::Extract(*this), parent);

    if (keep == eKeep::WORLD) {
        const Vector3 outer = parent != nullptr ? parent->_transform->WorldScale() : Vector3(1);
        _transform->SetPosition(position);
        _transform->SetRotation(rotation);
        // World scale 6 under a parent of world scale 2 gives local scale 3.
        _transform->SetLocalScale({Ratio(scale.x, outer.x), Ratio(scale.y, outer.y), Ratio(scale.z, outer.z)});
    }
    Lifecycle::Refresh(*this);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent != nullptr && _parent->IsWithin(ancestor));
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> children;
    children.reserve(_children.size());
    for (const auto& child : _children) {
        children.emplace_back(child.get());
    }
    return children;
}

// Gives 0 also for an object that is not in the list, such as a template's root, so callers must
// rule that case out.
int SceneObject::SiblingIndex() const {
    const auto& siblings = SceneTree::SiblingsOf(*this);
    const auto place = std::find_if(siblings.begin(), siblings.end(),
                                    [this](const std::unique_ptr<SceneObject>& each) { return each.get() == this; });
    return place != siblings.end() ? static_cast<int>(place - siblings.begin()) : 0;
}

void SceneObject::SetSiblingIndex(int index) {
    // A template's root is not in the scene's list; going on would move whichever root comes
    // first.
    if (_parent == nullptr && !_isSceneRoot) {
        return;
    }
    auto& siblings = SceneTree::SiblingsOf(*this);
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    // The objects in between shift by one and keep their order. In A B C D, moving A to 2 gives B
    // C A D, and moving D to 1 gives A D B C.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

void SceneObject::MoveToLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    Ref<SceneObject> current = const_cast<SceneObject*>(this);
    bool isAnyDepth = false;
    while (current && !path.empty()) {
        const std::string_view name = path.substr(0, path.find('/'));
        // The last name has no '/' after it, so the extra 1 is capped at what is left.
        path.remove_prefix(std::min(name.size() + 1, path.size()));
        if (name == "..") {
            current = current->_parent;
        } else if (name != "." && name != "**") {
            current = FindChild(*current, name, isAnyDepth);
        }
        isAnyDepth = name == "**";
    }
    return current;
}

Ref<Component> SceneObject::AddComponent(const Type& type) {
    // Transforms are refused because the constructor has already attached the object's one.
    if (!type.IsA(Component::StaticType()) || type.IsA(Transform::StaticType())) {
        return nullptr;
    }
    const Ref<Component> added = static_cast<Component*>(type.Create().release());
    if (added) {
        Attach(added);
    }
    return added;
}

void SceneObject::Attach(Component* component) {
    _components.emplace_back(component);
    // The owner must be set before `Refresh`, which may run the component's callbacks.
    component->_owner = this;
    Lifecycle::Refresh(*component);
}

Ref<Component> SceneObject::GetComponent(const Type& type) const {
    for (const auto& component : _components) {
        if (component->GetType().IsA(type)) {
            return component.get();
        }
    }
    return nullptr;
}

std::vector<SceneObject*> SceneObject::Subtree(eSearch search) const {
    std::vector<SceneObject*> objects;
    AppendSubtree(objects, search);
    return objects;
}

void SceneObject::AppendSubtree(std::vector<SceneObject*>& objects, eSearch search) const {
    objects.push_back(const_cast<SceneObject*>(this));
    for (const auto& child : _children) {
        // Skipping a switched-off child leaves out its whole branch, even descendants whose own
        // switch is on.
        if (child->_isActiveSelf || search == eSearch::INCLUDE_INACTIVE) {
            child->AppendSubtree(objects, search);
        }
    }
}

bool SceneObject::SendMessage(std::string_view method, const std::any& argument) {
    bool wasReceived = false;
    for (const Ref<Component>& component : GetComponents<Component>()) {
        // The snapshot's reference may have become empty if an earlier handler destroyed this
        // component.
        const Method* handler = component ? component->GetType().FindMethod(method) : nullptr;
        if (handler == nullptr) {
            continue;
        }
        // Set before the call, so a handler that fails or rejects the argument still counts as
        // having received it.
        wasReceived = true;
        Guarded(component, [&] {
            if (!handler->Call(*component, argument)) {
                throw std::invalid_argument(fmt::format("the message {} has the wrong kind of argument", method));
            }
        });
    }
    return wasReceived;
}

} // namespace engine
