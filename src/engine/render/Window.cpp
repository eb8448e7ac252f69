/*
 * Opens an SDL window with an OpenGL ES 3 context and tells Display its size; offscreen, frames go
 * to a framebuffer of its own instead. The constructor starts the video system, requests the
 * context's attributes, creates the window and then the context, and only then enters itself as
 * the current window. Close takes these down again, and also serves when Open fails midway, so it
 * copes with a null window or context.
 */
#include "engine/render/Window.h"

#include "engine/render/FrameRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Framebuffer.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include <csignal>

namespace engine {
namespace {

constexpr Vector2Int SMALLEST_SIZE{320, 180};
constexpr int DEPTH_BITS = 24;
constexpr int CHANNEL_BITS = 8;

[[noreturn]] void Fail(std::string_view problem) {
    throw WindowError(fmt::format("{} ({})", problem, SDL_GetError()));
}

void PassOnAsTermination(int /*signal*/) {
    std::raise(SIGTERM);
}

/// SDL turns SIGTERM and SIGINT into a quit, which saves the progress on the way out. A closed terminal and SIGQUIT
/// are to end the game in the same way, not at once.
void TreatHangUpAsTermination() {
    struct sigaction termination {};
    // Without a handler for SIGTERM, passing the signals on would still end the process at once,
    // so they are left alone.
    if (sigaction(SIGTERM, nullptr, &termination) != 0 || termination.sa_handler == SIG_DFL) {
        return;
    }
    struct sigaction passOn {};
    passOn.sa_handler = &PassOnAsTermination;
    sigemptyset(&passOn.sa_mask);
    for (const int signal : {SIGHUP, SIGQUIT}) {
        sigaction(signal, &passOn, nullptr);
    }
}

void StartVideo(bool isOffscreen) {
    if (isOffscreen) {
        // The priority lets this win over a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Otherwise SDL takes over the signals that should end a tool or a test.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail("There is no display to open a window on");
    }
    if (!isOffscreen) {
        TreatHangUpAsTermination();
    }
}

/// Without a display, SDL falls back on a driver that shows nothing.
void RequireVisibleDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A set hint means that the driver was asked for, as StartVideo does when offscreen, so only
    // an unasked fallback is an error.
    if ((driver == "offscreen" || driver == "dummy") && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr) {
        throw WindowError("There is no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY leads to one)");
    }
}

void RequestContext() {
    // SDL uses these when it creates the window and the context, so they must be set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, DEPTH_BITS);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, CHANNEL_BITS);
    }
}

} // namespace

Window::Window(const WindowSettings& settings) : _isOffscreen(settings.isOffscreen) {
    StartVideo(_isOffscreen);
    try {
        Open(settings);
    } catch (const WindowError&) {
        // The destructor does not run for an object whose constructor throws.
        Close();
        throw;
    }
    _current = this;
}

Window::~Window() {
    Close();
}

void Window::Open(const WindowSettings& settings) {
    RequireVisibleDriver();
    RequestContext();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.isFullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    _window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.size.x,
                               settings.size.y, flags);
    _context = _window != nullptr ? SDL_GL_CreateContext(_window) : nullptr;
    if (_context == nullptr) {
        Fail("OpenGL ES 3 is missing; on Debian, install libegl-mesa0, libgles2 and libgl1-mesa-dri");
    }
    // This is the requested size; for a visible window, HandleResize then puts the real one, in
    // pixels, in its place.
    Display::SetSize(settings.size);
    if (!_isOffscreen) {
        SDL_SetWindowMinimumSize(_window, SMALLEST_SIZE.x, SMALLEST_SIZE.y);
        // The swap interval belongs to the current context, so this must follow its creation.
        SetVsync(settings.hasVsync);
        HandleResize();
    }
}

void Window::Close() {
    // The framebuffer has to go while its context still exists.
    _offscreenTarget.reset();
    _current = nullptr;
    if (_context != nullptr) {
        SDL_GL_DeleteContext(_context);
    }
    if (_window != nullptr) {
        SDL_DestroyWindow(_window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::HandleResize() {
    if (!_isOffscreen) {
        Vector2Int size;
        // On a high-density display this can be larger than the window size that SDL_GetWindowSize
        // reports.
        SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
        Display::SetSize(size);
    }
}

bool Window::IsFullscreen() const {
    return (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::SetFullscreen(bool isFullscreen) {
    SDL_SetWindowFullscreen(_window, isFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    HandleResize();
}

void Window::SetIcon(const Texture& icon) {
    SDL_SetWindowIcon(_window, icon.Pixels().ToSurface().get());
}

void Window::SetVsync(bool hasVsync) {
    SDL_GL_SetSwapInterval(hasVsync ? 1 : 0);
}

Vector2 Window::ToScreenPoint(Vector2 windowPoint) const {
    Vector2Int size;
    SDL_GetWindowSize(_window, &size.x, &size.y);
    // In an 800 by 600 window over a 1600 by 1200 screen, (200, 150) becomes (0.25, 0.25), then
    // (0.25, 0.75) from the bottom, then (400, 900). A size of 0 is raised to 1 to avoid dividing
    // by it.
    const Vector2 fromTopLeft = windowPoint / Vector2(glm::max(size, Vector2Int(1)));
    return Vector2(fromTopLeft.x, 1 - fromTopLeft.y) * Vector2(Display::Size());
}

std::string Window::GraphicsDeviceName() const {
    return reinterpret_cast<const char*>(glGetString(GL_RENDERER));
}

void Window::Swap() {
    if (_isOffscreen) {
        glFinish();
        return;
    }
    SDL_GL_SwapWindow(_window);
    if (Display::SleepTimeout() == Display::NEVER_SLEEP) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

bool Window::SaveScreenshot(const std::filesystem::path& file) {
    FrameRenderer::DrawFrame();
    return FrameRenderer::ReadPixels().SavePng(file);
}

unsigned Window::FramebufferId() {
    if (!_isOffscreen) {
        // 0 is the framebuffer of the window itself.
        return 0;
    }
    // Made on first use and again when the size of Display has changed, so an id from an earlier
    // call may be gone.
    if (!_offscreenTarget || _offscreenTarget->Size() != Display::Size()) {
        _offscreenTarget = std::make_unique<Framebuffer>(Display::Size());
    }
    return _offscreenTarget->Id();
}

} // namespace engine
