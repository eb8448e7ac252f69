#pragma once

#include "engine/Engine.h"

namespace BraskoEngine {

/// A source of scene objects, new or reused.
class IObjectInstantiator {
public:
    virtual ~IObjectInstantiator() = default;

    /// Empty when the source has none to give.
    virtual Ref<SceneObject> CreateInstance() = 0;
    virtual void DestroyInstance(SceneObject* instance) = 0;
    /// Whether it may hand out an object that is still in use.
    virtual bool _pCanReuseInstances() const = 0;
};

} // namespace BraskoEngine
