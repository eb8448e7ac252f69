#pragma once

#include "engine/Engine.h"

/// Keeps its object across scene loads.
class DontDestroyOnLoad : public Component {
    ENGINE_TYPE(DontDestroyOnLoad, Component)

    void OnCreate() override;
};
