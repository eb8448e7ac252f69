#pragma once

#include "engine/Engine.h"

namespace engine {
class RectTransform;
} // namespace engine

/// Slides a rectangle between a closed and an open position, along one axis.
class SlideInUI : public Component {
    ENGINE_TYPE(SlideInUI, Component)

public:
    /// Units a second.
    static constexpr float SPEED_SLIDE = 1000;

    void SlideImageIn() { _xPosDesired = _xPosOpen; }
    void SlideImageOut() { _xPosDesired = _xPosClosed; }
    void SetOpenPosition(float position) { _xPosOpen = position; }
    /// Also while it is still on its way there.
    bool _pIsOpen() const { return _xPosDesired == _xPosOpen; }

private:
    void OnCreate() override { SlideImageOut(); }
    void OnFrame() override;

    float _xPosClosed = 0;
    float _xPosOpen = 0;
    Ref<RectTransform> _sliderRect;
    bool _useYPos = false;

    float _xPosDesired = 0;
    float _xPosActual = 0;
};
