#pragma once

#include "desktop/Launch.h"
#include "engine/Engine.h"
#include "engine/input/InputEvent.h"

#include <functional>

namespace engine {
class Window;
}

namespace drive {

/// One life of the real game, on a virtual clock, played through pointer and key events. It boots at the first frame
/// that is asked for. Everything here throws `Failure`, as does a frame that logs an unexpected error line.
class Driver {
public:
    static constexpr double FRAME = 1.0 / 60;
    /// How many game seconds a step waits for what it needs, unless it is told otherwise.
    static constexpr float PATIENCE = 15;

    explicit Driver(LaunchOptions options);
    ~Driver();

    /// Boots into a development scene in place of the boot scene. Only before the first frame.
    void ChooseScene(std::string name);

    /// Draws every frame into the offscreen window from now on, so that memory and time are spent as in the game.
    void SetDrawingEveryFrame(bool isDrawing) { _drawsEveryFrame = isDrawing; }
    void RunFrame(bool shouldDraw = false);
    void RunSeconds(double seconds);
    /// False when the condition does not hold within `limit` game seconds.
    bool RunUntil(const std::function<bool()>& condition, double limit = PATIENCE);

    /// Waits until the object can be pressed and has stopped moving, and gives the pixel for that.
    Vector2 Reach(const std::string& query, double limit = PATIENCE);
    void TapAt(Vector2 pixel);
    void Drag(Vector2 from, Vector2 to, double seconds);
    void PressKey(eKey key, double seconds = 0);
    /// Pauses the application for that long.
    void Minimise(double seconds);

    /// Opens the offscreen window on first use.
    Window& GetWindow();
    void SaveScreenshot(const std::filesystem::path& file);

    /// From now on, error lines that contain the text do not fail the script.
    void AllowError(std::string text);
    void FailOnLoggedErrors();
    /// Ends the game as closing its window would.
    void Quit();

private:
    void NoteLine(const LogLine& line);

    LaunchOptions _options;
    bool _isBooted = false;
    bool _drawsEveryFrame = false;
    std::unique_ptr<Window> _window;
    std::vector<std::string> _allowedErrors;
    std::optional<std::string> _firstError;
};

} // namespace drive
