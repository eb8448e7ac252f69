#pragma once

#include "engine/Engine.h"

namespace BraskoEngine {

/// The game's frame profiler.
// TODO: its base class, and the measuring and drawing.
class MainProfiler : public Component {
    ENGINE_TYPE(MainProfiler, Component)

public:
    /// Made, switched off, on first use.
    static Ref<MainProfiler> _pInstance();

    bool _pIsEnabled() const { return Owner().IsActiveSelf(); }
    void _pIsEnabled(bool isEnabled) { Owner().SetActive(isEnabled); }

private:
    static inline Ref<MainProfiler> _instance;
};

} // namespace BraskoEngine
