#pragma once

#include "shell/state/GameStateController.h"
#include "ui/screens/ScreenSafeScreenBase.h"

namespace engine {
class ClipPlayer;
} // namespace engine

/// The base of the pop-ups that celebrate a purchase, and lead back to where it was made.
class UpgradePopUpScreen : public ScreenSafeScreenBase {
    ENGINE_TYPE(UpgradePopUpScreen, ScreenSafeScreenBase)

public:
    /// Set by a tutorial that interrupted the trophy road. It stays set until it has led back there.
    bool _isFTUEUpgrade = false;

protected:
    /// Closes the pop-up, and goes to that state unless a tutorial leads to the trophy road.
    void ContinueTo(GameStateController::eGameState state);

    Ref<ClipPlayer> _animation;
};
