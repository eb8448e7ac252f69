/*
 * Hands out one shared profiler, made when the slot is empty, and marks it at each request to
 * outlive scene changes.
 */
#include "devtools/profiling/MainProfiler.h"

namespace BraskoEngine {

ENGINE_DESCRIBE(MainProfiler, type) {}

Ref<MainProfiler> MainProfiler::_pInstance() {
    EnsureInstance(_instance);
    _instance->Owner().KeepAcrossScenes();
    return _instance;
}

} // namespace BraskoEngine
