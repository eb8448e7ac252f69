#pragma once

#include "engine/Engine.h"

/// Makes its scene object, and optionally one component, findable by name from anywhere.
class SceneObjectReference : public Component {
    ENGINE_TYPE(SceneObjectReference, Component)

public:
    const std::string& _pName() const { return _nameOverride.empty() ? Name() : _nameOverride; }
    /// Works out the type again.
    void Initialize();

    static Ref<SceneObject> FindGameObject(const std::string& name);

    /// The reference's own component when that is a `T`, else the first `T` on its object.
    template <class T>
    static Ref<T> FindComponent(const std::string& name) {
        const Ref<SceneObjectReference> reference = Find(name);
        if (!reference) {
            return nullptr;
        }
        const Ref<T> chosen = reference->_component.As<T>();
        return chosen ? chosen : reference->GetComponent<T>();
    }

    static void RegisterReference(SceneObjectReference& reference);
    static void UnregisterReference(const SceneObjectReference& reference);
    static bool DoesReferenceMatchType(const SceneObjectReference& reference, const Type& type);
    static bool DoesReferenceExactlyMatchType(const SceneObjectReference& reference, const Type& type);

private:
    static Ref<SceneObjectReference> Find(const std::string& name);

    void OnCreate() override;
    void OnDestroy() override { UnregisterReference(*this); }

    static inline std::map<std::string, Ref<SceneObjectReference>> _sReferencesDict;

    std::string _nameOverride;
    Ref<Component> _component;
    const Type* _type = &SceneObject::StaticType();
};
