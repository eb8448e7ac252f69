#pragma once

#include "engine/Engine.h"

/// Decides when to ask the player to rate the game.
// TODO: the rest of the class.
class RateAppManager {
public:
    static void Initialise() {}
};
