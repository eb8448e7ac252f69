#pragma once

#include "engine/Engine.h"

/// Gives something that is no component a call every frame, across scene loads.
class UpdateForwarder : public Component {
    ENGINE_TYPE(UpdateForwarder, Component)

public:
    Callback<> OnUpdateFunction;

private:
    void OnCreate() override;
    void OnFrame() override;
};
