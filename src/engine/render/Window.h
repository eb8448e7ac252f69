#pragma once

#include "engine/render/Display.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

struct SDL_Window;

namespace engine {

class Framebuffer;
class Texture;

/// Says what is missing when no window or no OpenGL ES 3 can be had.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How a `Window` opens.
struct WindowSettings {
    std::string title = "";
    Vector2Int size = Display::DEFAULT_SIZE;
    bool isFullscreen = false;
    bool hasVsync = true;
    /// Draws without a display, for tools and tests.
    bool isOffscreen = false;
};

/// The window with its OpenGL ES 3 context. A process opens one at most, once. It keeps `Display` at its size.
class Window {
public:
    /// Throws `WindowError`.
    explicit Window(const WindowSettings& settings);
    Window(const Window&) = delete;
    ~Window();

    /// Null when none is open.
    static Window* Current() { return _current; }

    /// Call it when the system reports a new size.
    void HandleResize();
    bool IsFullscreen() const;
    void SetFullscreen(bool isFullscreen);
    void SetIcon(const Texture& icon);
    void SetVsync(bool hasVsync);
    /// From the system's pointer coordinates to screen pixels from the bottom left.
    Vector2 ToScreenPoint(Vector2 windowPoint) const;
    std::string GraphicsDeviceName() const;

    /// Shows the frame that was drawn. Offscreen, it waits until drawing has ended.
    void Swap();
    /// Draws a frame and writes it as PNG. False when the file cannot be written.
    bool SaveScreenshot(const std::filesystem::path& file);

    /// The framebuffer that stands for the window; offscreen, it follows the size of `Display`.
    unsigned FramebufferId();

private:
    void Open(const WindowSettings& settings);
    void Close();

    static inline Window* _current = nullptr;

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _isOffscreen = false;
    std::unique_ptr<Framebuffer> _offscreenTarget;
};

} // namespace engine
