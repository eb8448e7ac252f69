#include "desktop/WindowLoop.h"

#include "engine/app/Application.h"
#include "engine/render/Window.h"
#include "support/TestKit.h"

#include <SDL.h>

#include <csignal>
#include <cstring>

namespace {

void PushWindowEvent(Uint8 windowEvent) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    event.window.event = windowEvent;
    SDL_PushEvent(&event);
}

void PushQuit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

} // namespace

// The loop ends only on a quit, which cannot be taken back, so one test sees one window's whole life.
TEST(WindowLoop, AMinimisedWindowPausesTheGameAndRunsNoFrames) {
    Window window({.size = {320, 180}, .hasVsync = false, .isOffscreen = true});
    // What the system said of the new window must not come after the events below.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    PushQuit();
    const std::int64_t framesBefore = Time::FrameCount();

    WindowLoop(window).Run();

    EXPECT_EQ(Time::FrameCount(), framesBefore);
    EXPECT_TRUE(Application::IsPaused());
}

// A closed terminal or SIGQUIT must not end the game before it has saved, any more than SIGTERM does.
TEST(WindowLoop, AHangUpOrQuitSignalBecomesAQuit) {
    for (const int signal : {SIGHUP, SIGQUIT}) {
        EXPECT_EXIT(
            {
                // A window of the player's kind, whose signals SDL handles, on a display that shows nothing.
                setenv("SDL_VIDEODRIVER", "offscreen", 1);
                Window window({.size = {320, 180}, .hasVsync = false});
                std::raise(signal);
                SDL_PumpEvents();
                std::_Exit(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT) > 0 ? 0 : 1);
            },
            testing::ExitedWithCode(0), "")
            << strsignal(signal);
    }
}
