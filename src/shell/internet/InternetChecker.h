#pragma once

#include "engine/Engine.h"

/// Watches the connection: losing it shows the no-internet pop-up and pauses a run, and regaining it closes the pop-up.
class InternetChecker : public Component {
    ENGINE_TYPE(InternetChecker, Component)

private:
    void OnFrame() override;

    float _testIntervalSecs = 2;
    float _testTimer = 0;
    std::optional<bool> _hasInternetLastResult;
};
