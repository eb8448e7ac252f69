#pragma once

#include "engine/Engine.h"
#include "engine/canvas/pointer/PointerHandlers.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/Binding.h"

/// An area of the HUD that acts as it goes down. Keys press it too, since one mouse cannot hold two controls.
class HUDControl : public Component, public IPressHandler {
    ENGINE_TYPE(HUDControl, Component)

public:
    void OnPointerDown(const PointerEvent& /*event*/) override { Press(); }
    void OnPointerUp(const PointerEvent& /*event*/) override { Release(); }

private:
    void OnFrame() override;
    void OnDisable() override;
    void Press();
    void Release();

    std::vector<eKey> _keys;
    Binding _onDown;
    Binding _onUp;
    /// Shrinks while the control is held.
    Ref<Transform> _face;
};
