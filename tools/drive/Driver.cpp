/*
 * Steps the game in frames of fixed length and turns taps, drags and key presses into input events
 * spread over those frames. Input and waiting both go through `RunFrame`, which boots the game on
 * its first call and throws at the end of a frame once `NoteLine` has kept an error line. Waits
 * are frames run until a condition holds, so they cost game time and not real time.
 */
#include "drive/Driver.h"

#include "drive/ObjectQuery.h"
#include "drive/Script.h"
#include "engine/app/Application.h"
#include "engine/app/FrameLoop.h"
#include "engine/canvas/Control.h"
#include "engine/canvas/Graphic.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"

#include <algorithm>

namespace drive {
namespace {

// Rounds to 4 frames of pointer moves, between one frame for the press and one for the release.
constexpr double TAP_SECONDS = 0.06;
/// In pixels a frame. A button that pulses is slower; a screen that slides in is faster.
constexpr float RESTING_SPEED = 1;

// Called after a wait has failed. It speaks of the first match only, though `PressablePoint` tried
// them all.
std::string WhyOutOfReach(const std::string& query) {
    const std::vector<Ref<SceneObject>> objects = FindObjects(query);
    if (objects.empty()) {
        return fmt::format("there is no active \"{}\"", query);
    }
    const Ref<Control> control = objects.front()->GetComponent<Control>();
    const char* reason = control && !control->IsUsable() ? "is locked" : "is covered, moving or off the screen";
    return fmt::format("{} {}", objects.front()->Path(), reason);
}

} // namespace

Driver::Driver(LaunchOptions options) : _options(std::move(options)) {
    // Subscribed before the launch is prepared, so that an error line logged there fails the first
    // frame.
    Log::OnLine.Subscribe(this, &Driver::NoteLine);
    PrepareLaunch(_options);
}

Driver::~Driver() {
    Log::OnLine.Unsubscribe(this, &Driver::NoteLine);
}

void Driver::ChooseScene(std::string name) {
    if (_isBooted) {
        throw Failure("the game has booted already");
    }
    _options.scene = std::move(name);
}

void Driver::RunFrame(bool shouldDraw) {
    // The flag is set before the scene loads, so a load that throws is not tried again.
    if (!std::exchange(_isBooted, true)) {
        LoadFirstScene(_options);
    }
    // The window must exist before the frame is drawn; the swap below uses `_window` directly.
    if (_drawsEveryFrame) {
        GetWindow();
    }
    FrameLoop::RunFrame(FRAME, shouldDraw || _drawsEveryFrame);
    if (_drawsEveryFrame) {
        _window->Swap();
    }
    FailOnLoggedErrors();
}

void Driver::RunSeconds(double seconds) {
    // Rounds to whole frames: 0.5 seconds are 30 frames, and less than half a frame is none.
    for (long frame = std::lround(seconds / FRAME); frame > 0; --frame) {
        RunFrame();
    }
}

// The condition is tested before each frame and once more after the last. With a limit of 0 it is
// tested once and, after booting, no frame is run.
bool Driver::RunUntil(const std::function<bool()>& condition, double limit) {
    if (!_isBooted) {
        RunFrame();
    }
    for (double waited = 0; !condition(); waited += FRAME) {
        if (waited >= limit) {
            return false;
        }
        RunFrame();
    }
    return true;
}

Vector2 Driver::Reach(const std::string& query, double limit) {
    std::optional<Vector2> point;
    // Compares the point with that of the frame before, so at least one frame passes. When the
    // point is lost for a frame, the comparison starts afresh.
    const auto isAtRest = [&] {
        const std::optional<Vector2> before = std::exchange(point, PressablePoint(query));
        return before && point && glm::distance(*before, *point) <= RESTING_SPEED;
    };
    if (!RunUntil(isAtRest, limit)) {
        throw Failure(WhyOutOfReach(query));
    }
    return *point;
}

void Driver::TapAt(Vector2 pixel) {
    Drag(pixel, pixel, TAP_SECONDS);
}

void Driver::Drag(Vector2 from, Vector2 to, double seconds) {
    Input::Push(InputEvent::PointerDown(from));
    RunFrame();
    // At least one move, so that a drag of no length in time still ends at `to`. In one second
    // there are 60 moves, the first a sixtieth of the way and the last exactly at `to`.
    const long frames = std::max(1L, std::lround(seconds / FRAME));
    for (long frame = 1; frame <= frames; ++frame) {
        Input::Push(InputEvent::PointerMove(Math::Lerp(from, to, static_cast<float>(frame) / frames)));
        RunFrame();
    }
    Input::Push(InputEvent::PointerUp(to));
    RunFrame();
}

// The key is down for one frame even when `seconds` is 0, so that the game sees the press and the
// release in different frames.
void Driver::PressKey(eKey key, double seconds) {
    Input::Push(InputEvent::KeyDown(key));
    RunFrame();
    RunSeconds(seconds);
    Input::Push(InputEvent::KeyUp(key));
    RunFrame();
}

void Driver::Minimise(double seconds) {
    Application::SetFocused(false);
    Application::SetPaused(true);
    // The time passes between pause and resume without a frame being run; the game first meets it
    // in the frame below.
    Time::PassRealTime(seconds);
    Application::SetPaused(false);
    Application::SetFocused(true);
    RunFrame();
}

Window& Driver::GetWindow() {
    if (_window == nullptr) {
        _window =
            std::make_unique<Window>(WindowSettings{.size = Display::Size(), .hasVsync = false, .isOffscreen = true});
    }
    return *_window;
}

void Driver::SaveScreenshot(const std::filesystem::path& file) {
    Window& window = GetWindow();
    RunFrame();
    if (!window.SaveScreenshot(file)) {
        throw Failure(file.string() + " cannot be written");
    }
}

void Driver::AllowError(std::string text) {
    _allowedErrors.push_back(std::move(text));
}

// The kept line is not cleared, so once this has thrown, each later call throws too.
void Driver::FailOnLoggedErrors() {
    if (_firstError) {
        throw Failure("unexpected error line: " + *_firstError);
    }
}

void Driver::Quit() {
    Application::Shutdown();
    // Shutting down can log errors as well, so they are looked for afterwards.
    FailOnLoggedErrors();
}

// Only stores the first unexpected line. Throwing is left to `FailOnLoggedErrors`, so that no
// exception passes through the code that logs. Allowing a text later does not take back a line
// already kept.
void Driver::NoteLine(const LogLine& line) {
    const auto allows = [&](const std::string& text) { return Strings::Contains(line.text, text); };
    if (line.IsError() && !_firstError && std::none_of(_allowedErrors.begin(), _allowedErrors.end(), allows)) {
        _firstError = line.text;
    }
}

} // namespace drive
