/*
 * Drives the game with weighted dice rolls: each turn picks one action, sends it to the driver as
 * input, may rest for a while, and then checks that the game is not stuck. All rolls come from one
 * seeded sequence, so adding, removing or reordering a roll changes everything that a given seed
 * does afterwards. An action logs itself before it is carried out, which leaves the last thing
 * tried at the end of the log when something fails. The name of the current place and the time of
 * arrival there carry over between turns, and a change of place restarts that clock.
 */
#include "drive/autoplay/RandomPlayer.h"

#include "drive/Driver.h"
#include "drive/ObjectQuery.h"
#include "drive/Script.h"
#include "drive/autoplay/Autoplayer.h"
#include "engine/app/Application.h"
#include "engine/canvas/Control.h"
#include "engine/canvas/pointer/HitTest.h"
#include "shell/state/GameStateController.h"
#include "ui/screens/ScreenFacade.h"

namespace drive {
namespace {

// In game seconds.
constexpr float LONGEST_REST = 0.8f;
constexpr float LONGEST_HOLD = 0.6f;
constexpr float LONGEST_ABSENCE = 2;
constexpr float LONGEST_GOOD_PLAY = 40;
constexpr double DEAD_END = 120;

/// How often an action follows the last one at once.
constexpr float HASTE = 0.3f;
constexpr eKey KEYS[] = {eKey::ESCAPE, eKey::SPACE, eKey::X};

std::vector<Vector2> ControlPoints() {
    std::vector<Vector2> points;
    for (const Ref<SceneObject>& object : FindObjects("Control")) {
        const bool isUsable = object->GetComponent<Control>()->IsUsable();
        // A control that is not usable is never hit-tested, and one without a reachable point is
        // left out, so the list can be empty even while controls are showing.
        if (const std::optional<Vector2> point = isUsable ? HitTest::ReachablePoint(*object) : std::nullopt) {
            points.push_back(*point);
        }
    }
    return points;
}

std::string CurrentPlace() {
    const Ref<ScreenFacade> facade = Facades<ScreenFacade>::Instance();
    // Without a facade the brackets stay empty, but the text itself never is.
    return fmt::format("{} ({})", EnumName(GameStateController::_pGameState()),
                       facade ? facade->_pCurrentLocation() : "");
}

} // namespace

void RandomPlayer::Play(double seconds) {
    _driver.RunFrame();
    const double end = Time::RealNow() + seconds;
    // Time is looked at only between turns, so a long action can overrun the end: PlayWell alone
    // may ask for up to 40 seconds.
    while (Time::RealNow() < end && !Application::IsQuitRequested()) {
        Act();
        if (_random.Value() > HASTE) {
            _driver.RunUntil(Application::IsQuitRequested, _random.Range(0.0f, LONGEST_REST));
        }
        FailAtDeadEnd();
    }
}

void RandomPlayer::Act() {
    struct Habit {
        void (RandomPlayer::*action)();
        int percent;
    };
    // The percentages must add up to 100, or some rolls would pick nothing. A roll of 60 becomes 5
    // after TapControl's 55 and -5 after TapAnywhere's 10, so it taps anywhere.
    static constexpr Habit HABITS[] = {{&RandomPlayer::TapControl, 55}, {&RandomPlayer::TapAnywhere, 10},
                                       {&RandomPlayer::Drag, 8},        {&RandomPlayer::PressKey, 10},
                                       {&RandomPlayer::Minimise, 2},    {&RandomPlayer::PlayWell, 15}};
    int roll = _random.Range(0, 100);
    for (const Habit& habit : HABITS) {
        roll -= habit.percent;
        if (roll < 0) {
            (this->*habit.action)();
            return;
        }
    }
}

void RandomPlayer::TapControl() {
    const std::vector<Vector2> points = ControlPoints();
    // The upper bound of an integer range is exclusive, which keeps the index inside the list.
    const Vector2 point = points.empty() ? AnyPixel() : points[_random.Range(0, static_cast<int>(points.size()))];
    const Ref<SceneObject> target = HitTest::PressTargetAt(point);
    Log::Info("[Monkey] Taps {}", target ? target->Path() : "nothing");
    _driver.TapAt(point);
}

void RandomPlayer::TapAnywhere() {
    const Vector2 point = AnyPixel();
    Log::Info("[Monkey] Taps at {:.0f}, {:.0f}", point.x, point.y);
    _driver.TapAt(point);
}

void RandomPlayer::Drag() {
    const Vector2 from = AnyPixel();
    const Vector2 to = AnyPixel();
    Log::Info("[Monkey] Drags from {:.0f}, {:.0f} to {:.0f}, {:.0f}", from.x, from.y, to.x, to.y);
    _driver.Drag(from, to, _random.Range(0.0f, LONGEST_HOLD));
}

void RandomPlayer::PressKey() {
    const eKey key = KEYS[_random.Range(0, static_cast<int>(std::size(KEYS)))];
    Log::Info("[Monkey] Presses {}", EnumName(key));
    _driver.PressKey(key, _random.Range(0.0f, LONGEST_HOLD));
}

void RandomPlayer::Minimise() {
    Log::Info("[Monkey] Minimises");
    _driver.Minimise(_random.Range(0.0f, LONGEST_ABSENCE));
}

/// Chance alone would never finish a mission, and so never see what follows one.
void RandomPlayer::PlayWell() {
    // Outside a run this turn does nothing.
    if (Autoplayer::IsRunGoingOn()) {
        Log::Info("[Monkey] Plays well");
        Autoplayer().Play(_driver, _random.Range(0.0f, LONGEST_GOOD_PLAY));
    }
}

Vector2 RandomPlayer::AnyPixel() {
    return Vector2{_random.Value(), _random.Value()} * Vector2(Display::Size());
}

void RandomPlayer::FailAtDeadEnd() {
    // The remembered place starts out empty and so differs from any real one: the first call
    // always sets the clock.
    if (std::string place = CurrentPlace(); place != _place) {
        Log::Info("[Monkey] Is at {}", place);
        _place = std::move(place);
        _arrivalTime = Time::RealNow();
    } else if (Time::RealNow() - _arrivalTime > DEAD_END) {
        throw Failure("a dead end at " + _place);
    }
}

} // namespace drive
