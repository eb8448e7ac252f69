#pragma once

#include "shell/startup/InitialisationObject.h"

/// The start-up job of the meta-game's static managers. Afterwards it hands them the frames and the pause.
/// It must depend on the reward manager's job, since a new day's missions draw their reward at start-up.
class MetaGameForwarder : public InitialisationObject {
    ENGINE_TYPE(MetaGameForwarder, InitialisationObject)

private:
    void startInitialising() override;
    void OnFrame() override;
    void OnAppPause(bool isPaused) override;
};
