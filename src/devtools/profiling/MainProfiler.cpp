#include "devtools/profiling/MainProfiler.h"

namespace BraskoEngine {

ENGINE_DESCRIBE(MainProfiler, type) {}

Ref<MainProfiler> MainProfiler::_pInstance() {
    if (!_instance) {
        _instance = SceneObject::Create(StaticType().FullName())->AddComponent<MainProfiler>();
        _instance->_pIsEnabled(false);
    }
    _instance->Owner().KeepAcrossScenes();
    return _instance;
}

} // namespace BraskoEngine
