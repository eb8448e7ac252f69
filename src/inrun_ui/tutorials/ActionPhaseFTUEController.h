#pragma once

#include "engine/Engine.h"

/// Leads a new player through the tutorial of the first run.
// TODO: the rest of the class.
class ActionPhaseFTUEController : public Component {
    ENGINE_TYPE(ActionPhaseFTUEController, Component)

public:
    static bool _pIsGameFTUEComplete() { return false; }
};
