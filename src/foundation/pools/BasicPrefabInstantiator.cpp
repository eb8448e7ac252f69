/*
 * Answers each request with a new copy of the prefab, or with an empty reference while none is
 * set.
 */
#include "foundation/pools/BasicPrefabInstantiator.h"

ENGINE_DESCRIBE(BasicPrefabInstantiator, type) {
    type.Field("_prefab", &BasicPrefabInstantiator::_prefab);
}

Ref<SceneObject> BasicPrefabInstantiator::CreateInstance() {
    return _prefab ? Instantiate(*_prefab) : Ref<SceneObject>();
}

void BasicPrefabInstantiator::DestroyInstance(SceneObject* instance) {
    Destroy(instance);
}
