#pragma once

#include "engine/canvas/pointer/PointerHandlers.h"
#include "engine/scene/Binding.h"

namespace engine {

/// Lets content bind methods to presses and drags. A method may take the pointer's position, as a `Vector2`.
class PointerTrigger : public Component, public IPressHandler, public IDragHandler {
    ENGINE_TYPE(PointerTrigger, Component)

public:
    bool TakesPresses() const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    bool TakesDrags() const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    Binding _onDown;
    Binding _onUp;
    Binding _onClick;
    Binding _onBeginDrag;
    Binding _onDrag;
    Binding _onEndDrag;
};

} // namespace engine
