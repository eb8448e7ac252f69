#pragma once

#include "engine/Engine.h"

/// The floating origin: moves the whole run back whenever the heroine gets far from x = 0, so that positions keep
/// their precision however long she runs.
class WorldOffsetController : public Component {
    ENGINE_TYPE(WorldOffsetController, Component)

public:
    static Ref<WorldOffsetController> _pInstance() { return _instance; }
    /// How far the world has been moved back since the last reset.
    static float _pWorldXOffset() { return _instance->_worldXOffset; }
    static void Reset() { _instance->_worldXOffset = 0; }

private:
    void OnCreate() override;
    void OnLateFrame() override;
    /// Before the camera and whatever else reads positions late in the frame.
    int CallOrder() const override { return -100; }

    static inline Ref<WorldOffsetController> _instance;

    float _worldMaxXOffset = 10;
    float _worldXOffset = 0;
};
