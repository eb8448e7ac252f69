#pragma once

#include <chrono>

union SDL_Event;
struct SDL_WindowEvent;

namespace engine {
class Window;
}

/// Runs the game in a real window until it is closed: passes on the system's events, and paces the frames.
class WindowLoop {
public:
    explicit WindowLoop(engine::Window& window) : _window(window) {}

    void Run();

private:
    using Clock = std::chrono::steady_clock;

    void RunFrame();
    void WaitWhileAway();
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void SetAway(bool isAway);

    engine::Window& _window;
    Clock::time_point _lastFrame = Clock::now();
    /// Minimised or without the focus, which stands for the phone's game being in the background.
    bool _isAway = false;
};
