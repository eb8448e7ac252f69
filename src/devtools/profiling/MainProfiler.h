#pragma once

#include "devtools/profiling/DebugProfilerBase.h"

namespace BraskoEngine {

/// The game's frame profiler, which the debug menu's main page switches on and off.
class MainProfiler : public DebugProfilerBase {
    ENGINE_TYPE(MainProfiler, DebugProfilerBase)

public:
    /// Made, switched off, on first use.
    static Ref<MainProfiler> _pInstance();

private:
    static inline Ref<MainProfiler> _instance;
};

} // namespace BraskoEngine
