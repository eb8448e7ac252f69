/*
 * Runs the game in its SDL window until quitting is requested. Each turn first empties the event
 * queue, then runs a frame or, while the player is away, waits for the next event. Losing the
 * focus or being minimized sets that state through `SetAway`, which also pauses the game.
 */
#include "desktop/WindowLoop.h"

#include "engine/app/Application.h"
#include "engine/app/FrameLoop.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Window.h"

#include <SDL.h>

#include <thread>

using namespace engine;

namespace {

constexpr int USUAL_REFRESH_RATE = 60;

/// A little less than the display's period, so that a working vertical sync still sets the pace.
std::chrono::duration<double> ShortestFrame() {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(SDL_GL_GetCurrentWindow()), &mode);
    // At 60 Hz this gives about 15.8 ms against a period of 16.7 ms. A rate of 0 means unknown and
    // falls back to the usual one.
    return std::chrono::duration<double>(0.95 / (mode.refresh_rate > 0 ? mode.refresh_rate : USUAL_REFRESH_RATE));
}

Vector2 WindowSize() {
    Vector2Int size;
    SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &size.x, &size.y);
    return size;
}

} // namespace

void WindowLoop::Run() {
    while (!Application::IsQuitRequested()) {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            Handle(event);
        }
        if (_isAway) {
            WaitWhileAway();
        } else {
            RunFrame();
        }
    }
}

void WindowLoop::RunFrame() {
    const Clock::time_point now = Clock::now();
    // Measured from the start of one frame to the start of the next, so it includes the swap and
    // the sleep.
    const std::chrono::duration<double> delta = now - std::exchange(_lastFrame, now);
    FrameLoop::RunFrame(delta.count(), true);
    _window.Swap();
    // Limits the pace when the swap does not wait for the display. A frame that has already taken
    // longer goes on at once.
    std::this_thread::sleep_until(now + ShortestFrame());
}

void WindowLoop::WaitWhileAway() {
    // With a time-out, because a termination signal becomes an event only when SDL is next asked.
    constexpr int PATIENCE_MS = 250;
    // Without an event to fill in, SDL leaves what arrived in the queue, where `Run` picks it up.
    SDL_WaitEventTimeout(nullptr, PATIENCE_MS);
}

void WindowLoop::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        Application::RequestQuit();
    } else if (event.type == SDL_WINDOWEVENT) {
        HandleWindowEvent(event.window);
    }
    if (const std::optional<InputEvent> input = TranslateSdlEvent(event, WindowSize(), Display::Size())) {
        Input::Push(*input);
    }
}

void WindowLoop::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        _window.HandleResize();
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
        SetAway(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
        SetAway(false);
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        // No frames run while away, so an uncovered window is redrawn here without a call to
        // `FrameLoop::RunFrame`.
        if (_isAway) {
            FrameRenderer::DrawFrame();
            _window.Swap();
        }
        break;
    default:
        break;
    }
}

void WindowLoop::SetAway(bool isAway) {
    // Minimizing can also take the focus, so the same state may be reported twice. Only a real
    // change is passed on.
    if (std::exchange(_isAway, isAway) == isAway) {
        return;
    }
    Application::SetFocused(!isAway);
    Application::SetPaused(isAway);
}
