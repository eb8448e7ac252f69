#pragma once

#include "engine/Engine.h"

/// A scene's own debug switches. Only the first such component stays.
class DebugMenu : public Component {
    ENGINE_TYPE(DebugMenu, Component)

public:
    static Ref<DebugMenu> _pInstance() { return _instance; }

    /// Switches between fitting the camera to the width and to the height.
    void CameraMode() { _sCameraWidthFit = !_sCameraWidthFit; }
    /// The text for a button that calls `CameraMode`.
    static std::string CameraModeText() { return _sCameraWidthFit ? "CAMERA (Width Fit)" : "CAMERA (Height Fit)"; }

private:
    void OnCreate() override;

    static inline Ref<DebugMenu> _instance;
    static inline bool _sCameraWidthFit = false;
};
