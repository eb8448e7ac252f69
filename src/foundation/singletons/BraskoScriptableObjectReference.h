#pragma once

#include "foundation/singletons/BraskoMonoSingleton.h"

/// Holds the singleton records that cannot be loaded by the name of their type.
class BraskoScriptableObjectReference : public BraskoMonoSingleton<BraskoScriptableObjectReference> {
    ENGINE_TYPE(BraskoScriptableObjectReference, BraskoMonoSingleton<BraskoScriptableObjectReference>)

public:
    /// The first record of that type.
    template <class T>
    static Ref<T> GetScriptableObject() {
        for (const Ref<Record>& record : KeptRecords()) {
            if (const Ref<T> match = record.As<T>()) {
                return match;
            }
        }
        return nullptr;
    }

    /// Takes the records from the instance, which then has none.
    static std::vector<Ref<Record>> GetAllScriptableObjects();

private:
    void OnDestroy() override;

    static const std::vector<Ref<Record>>& KeptRecords();

    std::vector<Ref<Record>> _scriptableObjects;
    static inline std::optional<std::vector<Ref<Record>>> _scriptableObjectsArray;
};
