#pragma once

#include "engine/Engine.h"
#include "engine/scene/SceneTree.h"

/// The base of a component `T` of which one live instance exists. A second one destroys its whole object.
/// A class that overrides `OnCreate` or `OnDestroy` calls this one's first.
template <class T>
class BraskoMonoSingleton : public Component {
    ENGINE_TYPE(BraskoMonoSingleton, Component)

public:
    /// The registered instance; else an active one in the scene, a copy of the template named after `T`, or a new
    /// default one. Empty once the instance has been destroyed for good.
    static Ref<T> _pInstance() {
        if (_hasBeenFinalDestroyed || _instance) {
            return _instance;
        }
        _instance = FindOrCreate();
        if (_instance && !_hasBeenInitialised) {
            if (Registered()._isAutoInitialise) {
                Registered().Initialise();
            } else {
                Log::Error("{} was not initialised before it's instance was accessed!", FullTypeName(typeid(T)));
            }
        }
        return _instance;
    }

    /// Never creates an instance.
    static bool _pExists() { return _instance.Get() != nullptr; }
    static bool _pIsInitialised() { return _pExists() && _hasBeenInitialised; }

    /// Runs `OnInitialise` at every call.
    void Initialise() {
        OnInitialise();
        _hasBeenInitialised = true;
    }

protected:
    virtual void OnInitialise() {}
    /// Asked of the registered instance when another is created. True says that the newcomer has been dealt with.
    virtual bool OnResolveSingletonConflict(T& /*newcomer*/) { return false; }

    void OnCreate() override {
        if (_dontDestroyOnLoad) {
            Owner().KeepAcrossScenes();
        }
        if (_hasBeenFinalDestroyed) {
            engine::Destroy(&Owner());
        } else if (!_instance) {
            _instance = Self();
            if (_isAutoInitialise && !_hasBeenInitialised) {
                Initialise();
            }
        } else if (_instance.Get() != Self() && !Registered().OnResolveSingletonConflict(*Self())) {
            engine::Destroy(&Owner());
        }
    }

    void OnDestroy() override {
        if (_instance.Get() == Self()) {
            _instance = nullptr;
            _hasBeenFinalDestroyed = !_allowBeingDestroyed;
            _hasBeenInitialised = false;
        }
    }

    bool _dontDestroyOnLoad = true;
    bool _isAutoInitialise = true;
    bool _allowBeingDestroyed = false;

private:
    static Ref<T> FindOrCreate() {
        if (const Ref<T> inScene = SceneTree::FindComponent<T>()) {
            return inScene;
        }
        if (const Ref<T> original = Resources::Load<T>(ShortTypeName(typeid(T)))) {
            return engine::Instantiate(*original);
        }
        return SceneObject::Create(FullTypeName(typeid(T)))->AddComponent<T>();
    }

    static BraskoMonoSingleton& Registered() { return *_instance; }
    T* Self() { return static_cast<T*>(this); }

    static inline Ref<T> _instance;
    static inline bool _hasBeenInitialised = false;
    static inline bool _hasBeenFinalDestroyed = false;
};

ENGINE_DESCRIBE_TEMPLATE(BraskoMonoSingleton, type) {
    type.Field("_dontDestroyOnLoad", &BraskoMonoSingleton::_dontDestroyOnLoad)
        .Field("_isAutoInitialise", &BraskoMonoSingleton::_isAutoInitialise)
        .Field("_allowBeingDestroyed", &BraskoMonoSingleton::_allowBeingDestroyed);
}
