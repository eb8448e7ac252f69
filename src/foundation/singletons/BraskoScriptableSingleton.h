#pragma once

#include "foundation/singletons/BraskoScriptableObjectReference.h"

/// The base of a record `T` of which one shared copy is used.
template <class T>
class BraskoScriptableSingleton : public Record {
    ENGINE_TYPE(BraskoScriptableSingleton, Record)

public:
    /// The record named after `T`; else the one in the `BraskoScriptableObjectReference`; else a blank one.
    static Ref<T> _pInstance() {
        if (!_instance) {
            _instance = Find();
            static_cast<BraskoScriptableSingleton&>(*_instance).Initialise();
        }
        return _instance;
    }

    static bool _pExists() { return _instance.Get() != nullptr; }

protected:
    virtual void Initialise() {}

private:
    static Ref<T> Find() {
        if (const Ref<T> loaded = Resources::Load<T>(ShortTypeName(typeid(T)))) {
            return loaded;
        }
        if (const Ref<T> referenced = BraskoScriptableObjectReference::GetScriptableObject<T>()) {
            return referenced;
        }
        Log::Warning("BraskoScriptableSingleton instance of type [{}] couldn't be found. Does it exist? Is it in a "
                     "Resources folder, or has it been added to the BraskoScriptableObjectReference?",
                     FullTypeName(typeid(T)));
        T& blank = Lasting<T>();
        static_cast<Record&>(blank).OnLoaded();
        return &blank;
    }

    static inline Ref<T> _instance;
};

ENGINE_DESCRIBE_TEMPLATE(BraskoScriptableSingleton, type) {}
