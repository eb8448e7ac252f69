#pragma once

#include "foundation/pools/IObjectInstantiator.h"

/// An object source that makes and destroys plain copies of one template.
class BasicPrefabInstantiator : public Component, public BraskoEngine::IObjectInstantiator {
    ENGINE_TYPE(BasicPrefabInstantiator, Component)

public:
    Ref<SceneObject> CreateInstance() override;
    void DestroyInstance(SceneObject* instance) override;
    bool _pCanReuseInstances() const override { return false; }

private:
    Ref<SceneObject> _prefab;
};
