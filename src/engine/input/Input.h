#pragma once

#include "engine/input/InputEvent.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What became of a touch in this frame.
enum class eTouchPhase { BEGAN, MOVED, STATIONARY, ENDED, CANCELLED };

/// A finger on the screen, or the mouse while its button is down. Pixels from the bottom left.
struct Touch {
    int finger = InputEvent::MOUSE;
    eTouchPhase phase = eTouchPhase::BEGAN;
    Vector2 position;
    /// Since the last frame.
    Vector2 delta;

    bool IsOver() const { return phase == eTouchPhase::ENDED || phase == eTouchPhase::CANCELLED; }
};

/// The keys and pointers as they stand in this frame. A key or finger changes at most once a frame: a release that
/// comes in the same frame as its press waits for the next one, so both are seen.
class Input {
public:
    static bool IsHeld(eKey key);
    /// Once for each press; a held key does not repeat.
    static bool WentDown(eKey key);
    static bool WentUp(eKey key);
    /// "Horizontal" or "Vertical": -1, 0 or 1, from the arrow keys and W, A, S, D.
    static float GetAxis(std::string_view name);
    static const std::string& TypedText();

    /// Oldest first. A touch is still listed in the frame in which it ends.
    static const std::vector<Touch>& Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }
    /// Where the mouse or a finger last was, pressed or not.
    static Vector2 PointerPosition();
    /// The notches turned in this frame.
    static Vector2 Wheel();

    /// Queues an event for the next frame.
    static void Push(InputEvent event);
    /// Whether queued events have yet to be seen.
    static bool HasPending();
    /// Forgets all that is held or happened in this frame. The releases that follow are not seen either.
    static void Swallow();
    /// For the frame loop: applies the queue.
    static void BeginFrame();
};

} // namespace engine
