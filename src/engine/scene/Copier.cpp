/*
 * Makes deep copies of scene objects and returns the twin of the object or component that was
 * asked for. One map from originals to twins is filled while the tree is built; it then redirects
 * references as fields are copied, and finally yields the wanted twin. The copy stays detached
 * until its fields are filled, so its callbacks see finished data.
 */
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Transform.h"

namespace engine {

/// Makes one deep copy: first the objects and components, then their fields, so that references can be remapped.
class Copier {
public:
    /// Gives the counterpart of `wanted`, which is the original or something in it.
    Ref<Object> Copy(const SceneObject& original, SceneObject* parent, const Object& wanted) {
        std::unique_ptr<SceneObject> copy = MakeObject(original);
        // Only the root of the copy gets the suffix; the objects below keep their names.
        copy->_name += "(Clone)";
        CopyBelow(original, *copy);
        for (const auto& [from, to] : _components) {
            from->GetType().CopyFields(static_cast<Object*>(to), static_cast<Object*>(from), _copies);
        }
        // Looked up before `Refresh`, whose callbacks may already destroy the copy. `at` throws if
        // `wanted` lies outside the original.
        const Ref<Object> counterpart = _copies.at(&wanted);
        Lifecycle::Refresh(SceneTree::Insert(std::move(copy), parent));
        return counterpart;
    }

private:
    std::unique_ptr<SceneObject> MakeObject(const SceneObject& original) {
        std::unique_ptr<SceneObject> copy = SceneTree::MakeDetached(original._name, original._transform->GetType());
        copy->_tag = original._tag;
        copy->_layer = original._layer;
        copy->_isActiveSelf = original._isActiveSelf;
        _copies.emplace(&original, copy.get());

        for (const auto& component : original._components) {
            const bool isTransform = component.get() == original._transform;
            // A detached object already has its transform, so that one is paired with the
            // original's instead of being added again.
            Component* twin = isTransform ? copy->_transform : copy->AddComponent(component->GetType()).Get();
            if (twin != nullptr) {
                _copies.emplace(component.get(), twin);
                _components.emplace_back(component.get(), twin);
            }
        }
        return copy;
    }

    void CopyBelow(const SceneObject& original, SceneObject& copy) {
        for (const auto& child : original._children) {
            CopyBelow(*child, SceneTree::Insert(MakeObject(*child), &copy));
        }
    }

    CopyMap _copies;
    std::vector<std::pair<Component*, Component*>> _components;
};

Ref<SceneObject> Instantiate(const SceneObject& original, SceneObject* parent) {
    return Copier().Copy(original, parent, original).As<SceneObject>();
}

Ref<Component> InstantiateComponent(const Component& original, SceneObject* parent) {
    // The component's whole object is copied, with all that lies below it.
    return Copier().Copy(original.Owner(), parent, original).As<Component>();
}

} // namespace engine
