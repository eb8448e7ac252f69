#pragma once

#include "engine/Engine.h"

/// Sends one dummy record of each kind straight to the analytics service, when it is created.
class Examples : public Component {
    ENGINE_TYPE(Examples, Component)

private:
    void OnCreate() override;
};
