#pragma once

#include "engine/Engine.h"

namespace engine {
class Image;
class RectTransform;
} // namespace engine

/// The icon of a running boost. It grows into its slot of a row, and blinks when the boost is about to end.
class HUDBoostIcon : public Component {
    ENGINE_TYPE(HUDBoostIcon, Component)

public:
    static constexpr float ICON_SPACING = 120;
    static constexpr float MOVE_SMOOTHING = 2;
    static constexpr float SCALE_SPEED = 2;

    void SetActive(int slot, bool finishing);
    /// It shrinks away.
    void Deactivate() { _isActive = false; }
    Vector2 _pTargetPosition() const { return {static_cast<float>(_slot) * ICON_SPACING, 0}; }
    bool _pIsActive() const { return Owner().IsActiveSelf(); }

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<Image> _image;
    Ref<RectTransform> _rectTrans;
    int _slot = 0;
    bool _isActive = false;
    float _mainScale = 0;
    bool _finishing = false;
};
