#pragma once

#include "engine/Engine.h"

namespace BraskoEngine {

/// Stands in the boot scene, and so tells a real game from a scene that a developer opened directly.
class RunFromMain : public Component {
    ENGINE_TYPE(RunFromMain, Component)

public:
    /// Warns when the answer is no.
    static bool _pDidRunFromMain();

private:
    void OnCreate() override { _didRunFromMain = true; }

    static inline bool _didRunFromMain = false;
};

} // namespace BraskoEngine
