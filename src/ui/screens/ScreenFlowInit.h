#pragma once

#include "shell/startup/InitialisationObject.h"

/// The start-up job that shows the first screen, by name.
class ScreenFlowInit : public InitialisationObject {
    ENGINE_TYPE(ScreenFlowInit, InitialisationObject)

    void startInitialising() override;

    std::string _screenName;
    bool _doClearHistory = false;
};
