#pragma once

#include "engine/Engine.h"

/// Marks where the earlier HUD listed its objectives. It does nothing.
class HUDObjectives_OLD : public Component {
    ENGINE_TYPE(HUDObjectives_OLD, Component)
};
