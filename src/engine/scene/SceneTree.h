#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Owns the root objects of everything that is loaded, and searches among them.
class SceneTree {
public:
    /// Inactive ones included.
    static std::vector<Ref<SceneObject>> Roots();
    /// The first active object of that name. With '/', the rest is a path below it.
    static Ref<SceneObject> Find(std::string_view name);
    static std::size_t ObjectCount();

    template <class T>
    static std::vector<Ref<T>> FindComponents(eSearch search = eSearch::ACTIVE_ONLY) {
        std::vector<Ref<T>> matches;
        for (const Ref<SceneObject>& root : Roots()) {
            if (root->IsActiveSelf() || search == eSearch::INCLUDE_INACTIVE) {
                const std::vector<Ref<T>> below = root->GetComponentsInChildren<T>(search);
                matches.insert(matches.end(), below.begin(), below.end());
            }
        }
        return matches;
    }

    template <class T>
    static Ref<T> FindComponent(eSearch search = eSearch::ACTIVE_ONLY) {
        const std::vector<Ref<T>> matches = FindComponents<T>(search);
        return matches.empty() ? Ref<T>() : matches.front();
    }

    // For loaders, which build a tree outside the scene, where no callback runs, and then put it in.

    static std::unique_ptr<SceneObject> MakeDetached(std::string name, const Type& transformType);
    /// Hands an object to `parent`, or to the scene when that is null. Runs no callback.
    static SceneObject& Insert(std::unique_ptr<SceneObject> object, SceneObject* parent);
    /// Takes an object from its parent or from the scene. Runs no callback.
    static std::unique_ptr<SceneObject> Extract(SceneObject& object);
    /// The list that an object is in.
    static std::vector<std::unique_ptr<SceneObject>>& SiblingsOf(const SceneObject& object);
    /// The roots that a load of another scene destroys.
    static std::vector<Ref<SceneObject>> UnkeptRoots();
};

} // namespace engine
