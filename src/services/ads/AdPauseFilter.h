#pragma once

/// Tells the player's own trips away from the game from the pauses that a full-screen ad causes, so that a service
/// can end and start its session only for the former.
class AdPauseFilter {
public:
    /// Whether this pause, or the resume that ends it, is the player's own rather than an ad's. A resume with no
    /// pause before it is nobody's.
    bool IsOwnPause(bool isPaused);

private:
    bool _didPause = false;
    bool _didPauseForAd = false;
};
