#pragma once

#include "engine/Engine.h"

/// The place for what one game adds to the publisher's set-up. Ostra adds nothing.
class BraskoKestrowProject : public Component {
    ENGINE_TYPE(BraskoKestrowProject, Component)

public:
    void Init() {}
};
