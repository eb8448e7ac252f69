#include "foundation/singletons/BraskoScriptableObjectReference.h"

ENGINE_DESCRIBE(BraskoScriptableObjectReference, type) {
    type.Field("_scriptableObjects", &BraskoScriptableObjectReference::_scriptableObjects);
}

std::vector<Ref<Record>> BraskoScriptableObjectReference::GetAllScriptableObjects() {
    const Ref<BraskoScriptableObjectReference> reference = _pInstance();
    if (!reference) {
        return {};
    }
    return std::exchange(reference->_scriptableObjects, {});
}

void BraskoScriptableObjectReference::OnDestroy() {
    // A duplicate must leave the records alone: the instance has handed them over and cannot do so again.
    const bool isRegistered = _pExists() && _pInstance().Get() == this;
    BraskoMonoSingleton::OnDestroy();
    if (isRegistered) {
        _scriptableObjectsArray.reset();
    }
}

const std::vector<Ref<Record>>& BraskoScriptableObjectReference::KeptRecords() {
    if (!_scriptableObjectsArray) {
        _scriptableObjectsArray = GetAllScriptableObjects();
    }
    return *_scriptableObjectsArray;
}
