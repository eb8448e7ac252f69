#pragma once

#include "engine/Engine.h"

/// Tells the player in the message box when the saved progress had to be restored at start, and when it cannot be
/// saved for now, as on a full device. It waits for a menu at rest, so that it never breaks into a run or a tutorial.
class SavedProgressNotice : public Component {
    ENGINE_TYPE(SavedProgressNotice, Component)

private:
    void OnFrame() override;

    bool _hasToldOpening = false;
    /// Cleared once saving works again, so that a later failure is told too.
    bool _hasToldFailure = false;
};
