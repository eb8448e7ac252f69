/*
 * Holds the scene's root objects in one lasting list and moves objects between that list, their
 * parents and detached ownership. `Extract` hands an object's ownership to the caller and `Insert`
 * gives it to a new place; neither refreshes its active state, which is left to the caller.
 * `SiblingsOf` picks the list from `_parent`, so that pointer must be right before the list is
 * used.
 */
#include "engine/scene/SceneTree.h"

#include "engine/core/Lasting.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace engine {
namespace {

struct Scene {
    std::vector<std::unique_ptr<SceneObject>> roots;
};

} // namespace

std::vector<Ref<SceneObject>> SceneTree::Roots() {
    std::vector<Ref<SceneObject>> roots;
    for (const auto& root : Lasting<Scene>().roots) {
        roots.emplace_back(root.get());
    }
    return roots;
}

std::vector<Ref<SceneObject>> SceneTree::UnkeptRoots() {
    std::vector<Ref<SceneObject>> roots = Roots();
    std::erase_if(roots, [](const Ref<SceneObject>& root) { return root->_isKept; });
    return roots;
}

Ref<SceneObject> SceneTree::Find(std::string_view name) {
    const std::size_t slash = name.find('/');
    // For "Car/Wheel" this is "Wheel". Without a slash, "." makes `object->Find` return the object
    // itself.
    const std::string_view below = slash == std::string_view::npos ? "." : name.substr(slash + 1);
    for (const auto& root : Lasting<Scene>().roots) {
        for (const SceneObject* object : root->Subtree(eSearch::ACTIVE_ONLY)) {
            const Ref<SceneObject> found = object->Name() == name.substr(0, slash) ? object->Find(below) : nullptr;
            // Still needed after the active-only walk: `Subtree` includes a switched-off root, and
            // the path may lead through inactive objects. A failed match goes on to the next
            // object of that name.
            if (found && found->IsActiveInHierarchy()) {
                return found;
            }
        }
    }
    return nullptr;
}

std::size_t SceneTree::ObjectCount() {
    std::size_t count = 0;
    for (const auto& root : Lasting<Scene>().roots) {
        count += root->Subtree().size();
    }
    return count;
}

std::unique_ptr<SceneObject> SceneTree::MakeDetached(std::string name, const Type& transformType) {
    // `std::make_unique` could not reach the private constructor, which is open to this class as a
    // friend.
    return std::unique_ptr<SceneObject>(new SceneObject(std::move(name), transformType));
}

SceneObject& SceneTree::Insert(std::unique_ptr<SceneObject> object, SceneObject* parent) {
    SceneObject& inserted = *object;
    // Both are set before `SiblingsOf`, which would otherwise choose the old list.
    inserted._parent = parent;
    inserted._isSceneRoot = parent == nullptr;
    SiblingsOf(inserted).push_back(std::move(object));
    inserted._transform->MarkMoved();
    inserted._transform->OnParentChanged();
    return inserted;
}

std::unique_ptr<SceneObject> SceneTree::Extract(SceneObject& object) {
    auto& siblings = SiblingsOf(object);
    const auto place = siblings.begin() + object.SiblingIndex();
    // `SiblingIndex` gives 0 for an object that is not listed, so the element found may be another
    // root, or the end of an empty list.
    if (place == siblings.end() || place->get() != &object) {
        throw std::logic_error("the root of a template cannot be moved: " + object.Name());
    }
    std::unique_ptr<SceneObject> extracted = std::move(*place);
    siblings.erase(place);
    object._parent = nullptr;
    // Until it is inserted again, the object counts as a template.
    object._isSceneRoot = false;
    return extracted;
}

std::vector<std::unique_ptr<SceneObject>>& SceneTree::SiblingsOf(const SceneObject& object) {
    return object._parent != nullptr ? object._parent->_children : Lasting<Scene>().roots;
}

} // namespace engine
