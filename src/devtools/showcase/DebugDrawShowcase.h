#pragma once

#include "engine/Engine.h"

/// Runs the development scene "DebugDraw": shows one of each debug shape in a row, with its name above it.
class DebugDrawShowcase : public Component {
    ENGINE_TYPE(DebugDrawShowcase, Component)

private:
    void OnFrame() override;
    /// Labels the next place in the row, and gives its centre.
    Vector3 NextPlace(const std::string& name);

    Ref<Transform> _camera;
    int _placeCount = 0;
};
