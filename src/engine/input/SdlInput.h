#pragma once

#include "engine/input/InputEvent.h"

#include <optional>

union SDL_Event;

namespace engine {

/// The input event that a window's event amounts to, if any. `windowSize` is in the window system's units, in which
/// SDL places the mouse, and `pixelSize` is that of the picture; they differ on a scaled display.
std::optional<InputEvent> TranslateSdlEvent(const SDL_Event& event, Vector2 windowSize, Vector2 pixelSize);

} // namespace engine
