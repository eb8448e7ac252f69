/*
 * Keeps one `Press` per finger from frame to frame, and turns each frame's touches into press,
 * drag and click calls. `Run` first ends presses that lost their release, then follows each touch,
 * then handles the wheel. A press picks its targets when it begins and keeps them, so later moves
 * go to the same objects wherever the pointer is.
 */
#include "engine/canvas/pointer/PointerDispatch.h"

#include "engine/canvas/pointer/HandlerSearch.h"
#include "engine/canvas/pointer/HitTest.h"
#include "engine/core/Lasting.h"
#include "engine/input/Input.h"
#include "engine/scene/Lifecycle.h"

namespace engine {
namespace {

// Calls a method on every running handler of that kind on the target. Each component is checked
// right before its call, since a handler called earlier may have switched it off.
template <class Handler>
void Send(const SceneObject* target, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    if (target == nullptr) {
        return;
    }
    for (const Ref<Component>& component : target->GetComponents<Component>()) {
        if (component && Handles<Handler>(*component)) {
            Guarded(component, [&] { (component.As<Handler>().Get()->*method)(event); });
        }
    }
}

/// One finger, from its press to its release.
class Press {
public:
    void Begin(const Touch& touch) {
        _event = {touch.finger, touch.position, touch.position, {}, {}, HitTest::ObjectAt(touch.position)};
        // The two targets are sought separately, so a button in a scrolling list can get the press
        // while the list gets the drag.
        _pressed = FindHandling<IPressHandler>(_event.hit);
        _dragged = FindHandling<IDragHandler>(_event.hit);
        Send(_pressed, &IPressHandler::OnPointerDown, _event);
        Send(_dragged, &IDragHandler::OnPotentialDrag, _event);
    }

    void MoveTo(Vector2 position) {
        _event.delta = position - _event.position;
        _event.position = position;
        // Measured from the press rather than the last position, so slow movement adds up: at 4
        // pixels a frame in one direction, the drag starts on the third, at 12.
        const bool isFar = glm::distance(position, _event.pressPosition) >= PointerDispatch::DRAG_THRESHOLD;
        if (!_isDragging && _dragged && isFar) {
            BeginDrag();
        }
        // The move that begins a drag also sends its first `OnDrag`, with the movement of that
        // step alone.
        if (_isDragging && _event.delta != Vector2(0)) {
            Send(_dragged, &IDragHandler::OnDrag, _event);
        }
    }

    void End(bool mayClick) {
        // Decided before `OnPointerUp` is sent, because its handlers may move or hide what lies
        // under the pointer.
        const bool clicks =
            mayClick && !_isDragging && _pressed && HitTest::PressTargetAt(_event.position).Get() == _pressed.Get();
        Send(_pressed, &IPressHandler::OnPointerUp, _event);
        if (clicks) {
            Send(_pressed, &IPressHandler::OnPointerClick, _event);
        }
        if (_isDragging) {
            Send(_dragged, &IDragHandler::OnEndDrag, _event);
        }
    }

private:
    void BeginDrag() {
        _isDragging = true;
        if (_pressed.Get() != _dragged.Get()) {
            // The drag belongs to another object, so the pressed one is released now and
            // forgotten; `End` then sends it nothing more. When both are the same object, it gets
            // its `OnPointerUp` at the end.
            Send(std::exchange(_pressed, nullptr), &IPressHandler::OnPointerUp, _event);
        }
        Send(_dragged, &IDragHandler::OnBeginDrag, _event);
    }

    PointerEvent _event;
    Ref<SceneObject> _pressed;
    Ref<SceneObject> _dragged;
    bool _isDragging = false;
};

/// By finger.
using Presses = std::map<int, Press>;

/// Lets go of the presses whose release was never seen, because the input was swallowed in between.
void EndLostPresses(Presses& presses, const std::vector<Touch>& touches) {
    for (auto press = presses.begin(); press != presses.end();) {
        const auto touch = std::ranges::find(touches, press->first, &Touch::finger);
        // A finger that begins again while its press is still kept must have been released unseen.
        // Such a press ends without a click.
        if (touch == touches.end() || touch->phase == eTouchPhase::BEGAN) {
            press->second.End(false);
            press = presses.erase(press);
        } else {
            ++press;
        }
    }
}

void Follow(Presses& presses, const Touch& touch) {
    if (touch.phase == eTouchPhase::BEGAN) {
        presses[touch.finger].Begin(touch);
        return;
    }
    // A finger whose beginning was not seen here is left alone until it presses again.
    const auto press = presses.find(touch.finger);
    if (press == presses.end()) {
        return;
    }
    // Moved before it ends, so that the last stretch can still start or continue a drag, and the
    // click is tested at the final position.
    press->second.MoveTo(touch.position);
    if (touch.IsOver()) {
        press->second.End(touch.phase == eTouchPhase::ENDED);
        presses.erase(press);
    }
}

std::vector<Touch> ReadTouches() {
    // A source replaces the touches of `Input` entirely, but the wheel is still read from `Input`.
    const ITouchSource* source = PointerDispatch::touchSource;
    if (source == nullptr) {
        return Input::Touches();
    }
    std::vector<Touch> touches;
    for (int i = 0, count = source->touchCount(); i < count; ++i) {
        touches.push_back(source->GetTouch(i));
    }
    return touches;
}

void TurnWheel(Vector2 notches) {
    const Vector2 position = Input::PointerPosition();
    const PointerEvent event{InputEvent::MOUSE, position, position, {}, notches, HitTest::ObjectAt(position)};
    Send(FindHandling<IWheelHandler>(event.hit), &IWheelHandler::OnWheel, event);
}

} // namespace

void PointerDispatch::Run() {
    // A copy, since a handler may swallow the input.
    const std::vector<Touch> touches = ReadTouches();
    Presses& presses = Lasting<Presses>();
    // Has to come before `Follow`, which overwrites the press of a finger that begins again.
    EndLostPresses(presses, touches);
    for (const Touch& touch : touches) {
        Follow(presses, touch);
    }
    if (Input::Wheel() != Vector2(0)) {
        TurnWheel(Input::Wheel());
    }
}

} // namespace engine
