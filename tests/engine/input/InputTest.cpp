/*
 * Feeds the input queue and checks what the game sees frame by frame, then checks how SDL events
 * are translated. Events pushed together are not merged blindly: a repeated press or a new touch
 * is spread over later frames, so code that looks once a frame misses nothing.
 */
#include "engine/input/Input.h"

#include "engine/input/SdlInput.h"
#include "support/TestKit.h"

#include <SDL_events.h>

TEST(Input, SeesEveryPressAndReleaseOfOneFrame) {
    for (int press = 0; press < 2; ++press) {
        Input::Push(InputEvent::KeyDown(eKey::ESCAPE));
        Input::Push(InputEvent::KeyUp(eKey::ESCAPE));
    }
    std::string seen;
    // Five frames give each of the four queued events room for a frame of its own.
    for (int frame = 0; frame < 5; ++frame) {
        RunFrames();
        seen += Input::WentDown(eKey::ESCAPE) ? "v" : "";
        seen += Input::WentUp(eKey::ESCAPE) ? "^" : "";
    }
    EXPECT_EQ(seen, "v^v^");
}

TEST(Input, TakesATouchThroughItsPhases) {
    Input::Push(InputEvent::PointerMove({5, 5}));
    RunFrames();
    EXPECT_EQ(Input::TouchCount(), 0);

    Input::Push(InputEvent::PointerDown({10, 10}));
    Input::Push(InputEvent::PointerMove({20, 10}));
    Input::Push(InputEvent::PointerMove({30, 15}));
    RunFrames();
    EXPECT_EQ(Input::Touches().at(0).phase, eTouchPhase::BEGAN);
    // The moves queued behind the press wait a frame, so the touch begins where the finger came
    // down. They then arrive as one delta, from 10, 10 to 30, 15.
    EXPECT_TRUE(IsNear(Input::Touches().at(0).position, {10, 10}));
    RunFrames();
    EXPECT_EQ(Input::Touches().at(0).phase, eTouchPhase::MOVED);
    EXPECT_TRUE(IsNear(Input::Touches().at(0).delta, {20, 5}));

    Input::Push(InputEvent::PointerDown({90, 90}, 1));
    RunFrames();
    EXPECT_EQ(Input::Touches().at(0).phase, eTouchPhase::STATIONARY);
    Input::Push(InputEvent::PointerUp({30, 15}));
    Input::Push(InputEvent::ReleaseAll());
    RunFrames();
    EXPECT_EQ(Input::Touches().at(0).phase, eTouchPhase::ENDED);
    EXPECT_EQ(Input::Touches().at(1).phase, eTouchPhase::CANCELLED);
    // Ended and cancelled touches stay listed for one frame and are gone on the next.
    RunFrames();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST(Input, TranslatesTheWindowsEvents) {
    const auto translate = [](const SDL_Event& event) { return TranslateSdlEvent(event, {800, 400}, {1600, 800}); };
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 200;
    click.button.y = 100;
    // The window has two pixels to a unit and SDL counts y from the top: 200 * 2 = 400 and 800 -
    // 100 * 2 = 600.
    EXPECT_TRUE(IsNear(translate(click).value().value, {400, 600}));
    // SDL also reports touches as mouse events; taking these would count a touch twice.
    click.button.which = SDL_TOUCH_MOUSEID;
    EXPECT_FALSE(translate(click));

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = U'ч';
    key.key.keysym.scancode = SDL_SCANCODE_X;
    // The place on the keyboard decides, not the letter, so X works on a Cyrillic layout.
    EXPECT_EQ(translate(key).value().key, eKey::X);
    key.key.repeat = 1;
    EXPECT_FALSE(translate(key));
}
