/*
 * Turns a queue of input events into one steady Snapshot a frame, which all the getters read. Push
 * only queues; BeginFrame ages the snapshot and then applies events in order until one has to
 * wait. An event waits when applying it would hide a change that the frame has not shown yet, so a
 * quick press and release are seen in two frames.
 */
#include "engine/input/Input.h"

#include "engine/core/Lasting.h"

#include <algorithm>
#include <bitset>
#include <deque>

namespace engine {
namespace {

using eKind = InputEvent::eKind;
using KeySet = std::bitset<static_cast<std::size_t>(eKey::DELETE) + 1>;

/// The keys and pointers of one frame. Each `Apply` gives false when its event must wait for the next frame.
struct Snapshot {
    // Indexed by the key's number; the size of the set relies on DELETE being the highest.
    KeySet held;
    KeySet changed;
    std::vector<Touch> touches;
    Vector2 pointer;
    Vector2 wheel;
    std::string typed;

    void Age() {
        changed.reset();
        wheel = {};
        typed.clear();
        // A touch that ended or was cancelled stays readable for one frame and is dropped here.
        std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
        for (Touch& touch : touches) {
            touch.phase = eTouchPhase::STATIONARY;
            touch.delta = {};
        }
    }

    bool Apply(const InputEvent& event) {
        switch (event.kind) {
        case eKind::KEY_DOWN:
        case eKind::KEY_UP:
            return ApplyKey(static_cast<std::size_t>(event.key), event.kind == eKind::KEY_DOWN);
        case eKind::WHEEL:
            wheel += event.value;
            return true;
        case eKind::TEXT:
            typed += event.text;
            return true;
        case eKind::RELEASE_ALL:
            return ApplyReleaseAll();
        default:
            return ApplyPointer(event);
        }
    }

    bool ApplyKey(std::size_t key, bool isDown) {
        // A repeated key-down changes nothing, so it is used up without counting as a new press.
        if (held[key] == isDown) {
            return true;
        }
        // A second change in the same frame would undo the first before WentDown or WentUp could
        // report it.
        if (changed[key]) {
            return false;
        }
        held[key] = isDown;
        changed[key] = true;
        return true;
    }

    bool ApplyPointer(const InputEvent& event) {
        const auto touch = std::ranges::find(touches, event.finger, &Touch::finger);
        if (touch == touches.end()) {
            // Without a touch for the finger, any other event only moves the pointer, as a
            // hovering mouse does.
            if (event.kind == eKind::POINTER_DOWN) {
                touches.push_back({event.finger, eTouchPhase::BEGAN, event.value, {}});
            }
        } else if (touch->phase == eTouchPhase::BEGAN || touch->IsOver()) {
            return false;
        } else {
            touch->phase = event.kind == eKind::POINTER_UP ? eTouchPhase::ENDED : eTouchPhase::MOVED;
            // Several moves in a frame add up: from 10 to 14 and on to 19 gives a delta of 9.
            touch->delta += event.value - touch->position;
            touch->position = event.value;
        }
        pointer = event.value;
        return true;
    }

    bool ApplyReleaseAll() {
        // Keys pressed and touches begun in this frame must be seen before they are released.
        if ((held & changed).any() || std::ranges::count(touches, eTouchPhase::BEGAN, &Touch::phase) > 0) {
            return false;
        }
        // Must come before the reset, or WentUp would miss the keys that are let go here.
        changed |= held;
        held.reset();
        for (Touch& touch : touches) {
            touch.phase = touch.IsOver() ? touch.phase : eTouchPhase::CANCELLED;
        }
        return true;
    }
};

struct State {
    std::deque<InputEvent> queue;
    Snapshot now;
};

Snapshot& Now() {
    return Lasting<State>().now;
}

bool HasChanged(eKey key) {
    return Now().changed[static_cast<std::size_t>(key)];
}

float Pull(eKey arrow, eKey letter) {
    return Input::IsHeld(arrow) || Input::IsHeld(letter) ? 1.0f : 0.0f;
}

} // namespace

bool Input::IsHeld(eKey key) {
    return Now().held[static_cast<std::size_t>(key)];
}

bool Input::WentDown(eKey key) {
    return HasChanged(key) && IsHeld(key);
}

bool Input::WentUp(eKey key) {
    return HasChanged(key) && !IsHeld(key);
}

float Input::GetAxis(std::string_view name) {
    if (name == "Horizontal") {
        // Opposite keys cancel out to 0, and an arrow held with its letter still counts as 1.
        return Pull(eKey::RIGHT, eKey::D) - Pull(eKey::LEFT, eKey::A);
    }
    return name == "Vertical" ? Pull(eKey::UP, eKey::W) - Pull(eKey::DOWN, eKey::S) : 0;
}

const std::string& Input::TypedText() {
    return Now().typed;
}

const std::vector<Touch>& Input::Touches() {
    return Now().touches;
}

Vector2 Input::PointerPosition() {
    return Now().pointer;
}

Vector2 Input::Wheel() {
    return Now().wheel;
}

void Input::Push(InputEvent event) {
    Lasting<State>().queue.push_back(std::move(event));
}

bool Input::HasPending() {
    return !Lasting<State>().queue.empty();
}

void Input::Swallow() {
    const Vector2 pointer = PointerPosition();
    // Keys held now are forgotten without a WentUp, and their later key-up events change nothing.
    // Queued events stay, and the pointer is put back so that it does not jump to the corner.
    Now() = {};
    Now().pointer = pointer;
}

void Input::BeginFrame() {
    State& state = Lasting<State>();
    // Ageing comes first, or it would wipe the changes that the events below bring.
    state.now.Age();
    // Stops at the first event that must wait, so that those behind it cannot overtake it.
    while (!state.queue.empty() && state.now.Apply(state.queue.front())) {
        state.queue.pop_front();
    }
}

} // namespace engine
