#pragma once

#include "engine/Engine.h"

/// Sets whether the screen may dim and sleep, from the moment it is created.
class SetScreenSleepTimeout : public Component {
    ENGINE_TYPE(SetScreenSleepTimeout, Component)

public:
    /// The values are the engine's own codes.
    enum class ESleepTimeout { NEVER_SLEEP = -1, SYSTEM_SETTING = -2 };

private:
    void OnCreate() override;

    ESleepTimeout _sleepTimeout = ESleepTimeout::SYSTEM_SETTING;
};
