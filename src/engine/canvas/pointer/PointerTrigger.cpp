/*
 * Passes pointer calls on to events that are set up per object, each with the pointer's position
 * as its argument. It takes presses or drags only while an event of that kind is filled in;
 * otherwise the search goes on to its parents.
 */
#include "engine/canvas/pointer/PointerTrigger.h"

#include "engine/reflect/Describe.h"

namespace engine {

ENGINE_DESCRIBE(PointerTrigger, type) {
    type.Field("onDown", &PointerTrigger::_onDown)
        .Field("onUp", &PointerTrigger::_onUp)
        .Field("onClick", &PointerTrigger::_onClick)
        .Field("onBeginDrag", &PointerTrigger::_onBeginDrag)
        .Field("onDrag", &PointerTrigger::_onDrag)
        .Field("onEndDrag", &PointerTrigger::_onEndDrag);
}

bool PointerTrigger::TakesPresses() const {
    // One of the three is enough, as down, up and click all go to the object chosen at the press.
    return !_onDown.IsEmpty() || !_onUp.IsEmpty() || !_onClick.IsEmpty();
}

bool PointerTrigger::TakesDrags() const {
    // With only press events set, drags are left to an object further up.
    return !_onBeginDrag.IsEmpty() || !_onDrag.IsEmpty() || !_onEndDrag.IsEmpty();
}

void PointerTrigger::OnPointerDown(const PointerEvent& event) {
    _onDown.Invoke(Box(event.position));
}

void PointerTrigger::OnPointerUp(const PointerEvent& event) {
    _onUp.Invoke(Box(event.position));
}

void PointerTrigger::OnPointerClick(const PointerEvent& event) {
    _onClick.Invoke(Box(event.position));
}

void PointerTrigger::OnBeginDrag(const PointerEvent& event) {
    _onBeginDrag.Invoke(Box(event.position));
}

void PointerTrigger::OnDrag(const PointerEvent& event) {
    _onDrag.Invoke(Box(event.position));
}

void PointerTrigger::OnEndDrag(const PointerEvent& event) {
    _onEndDrag.Invoke(Box(event.position));
}

} // namespace engine
