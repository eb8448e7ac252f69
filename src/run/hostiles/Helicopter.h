#pragma once

#include "engine/Engine.h"

/// Carries the heroine.
// TODO: the rest of the class.
class Helicopter : public Component {
    ENGINE_TYPE(Helicopter, Component)

public:
    enum class ePlayerMode { EXTEND_ROPE, INSTANT_ATTACH, NO_PLAYER };
};
