/*
 * Tests the HUD screen inside the booted game: its controls, the way through pause, countdown and
 * quitting, and the texts and numbers it lays over the run. Most tests start with BootIntoRun,
 * while one needs only the headquarters. Input goes in either as events, which pass through keys
 * and hit testing, or as direct calls of the screen's click handlers, and the result is read from
 * the game state or the widgets.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/pointer/HitTest.h"
#include "engine/input/Input.h"
#include "engine/storage/Store.h"
#include "frontend/layers/ScreenLayer_MessagePopUp.h"
#include "inrun_ui/HudTestKit.h"
#include "inrun_ui/hud/HUDScoreFloater.h"
#include "inrun_ui/hud/HUDScoreFloaterManager.h"
#include "inrun_ui/hud/HUDSlideTextController.h"
#include "inrun_ui/hud/HUDSlidingText.h"
#include "inrun_ui/hud/Screen_HUD.h"
#include "run/camera/CameraController.h"
#include "run/heroine/Player.h"
#include "run/score/ScoreManager.h"
#include "ui/widgets/effects/SlideInUI.h"

#include <algorithm>

namespace {

// Usable only after one of the boot functions, since the instance is dereferenced unchecked.
Screen_HUD& Hud() {
    return *Screen_HUD::_pInstance();
}

template <class T>
auto CountActive() {
    // Counts by the widget's own _pActive, as pooled widgets exist whether or not they are in use.
    return std::ranges::count_if(Hud().Owner().GetComponentsInChildren<T>(),
                                 [](Ref<T> each) { return each->_pActive(); });
}

/// Whether the HUD draws the first object's picture after the second's, and so over it.
bool DrawsOver(const SceneObject& upper, const SceneObject& lower) {
    const auto graphics = Hud().Owner().GetComponentsInChildren<Graphic>(eSearch::INCLUDE_INACTIVE);
    // An object's place is its index in the list of graphics, compared by address. One without a
    // Graphic gets the index past the last and so counts as uppermost.
    const auto place = [&](const SceneObject& object) {
        return std::ranges::find_if(graphics, [&](const Ref<Graphic>& each) { return &each->Owner() == &object; }) -
               graphics.begin();
    };
    return place(upper) > place(lower);
}

TEST(Screen_HUD, KeysPressTheControls) {
    BootIntoRun();
    // No key is released, so fire must still read as pressed four frames later.
    Input::Push(InputEvent::KeyDown(eKey::SPACE));
    Input::Push(InputEvent::KeyDown(eKey::X));
    RunFrames(4);
    EXPECT_EQ(Player::_pInstance()->_pJumpCount(), 1);
    EXPECT_TRUE(Player::_pInstance()->_pIsFirePressed());
}

TEST(Screen_HUD, ResumesThroughACountdownThatTheBackKeyRestarts) {
    BootIntoRun();
    Hud().Pause_OnClick();
    EXPECT_TRUE(IsGameState(eGameState::PLAYING_PAUSED));
    // The second click resumes, which starts the countdown; the back key then breaks it off after
    // two seconds.
    Hud().Pause_OnClick();
    RunSeconds(2);
    PressBackKey();
    EXPECT_TRUE(IsGameState(eGameState::PLAYING_PAUSED));

    PressBackKey();
    // A countdown that went on from the earlier two seconds would be over by now. It must start
    // afresh and end about three seconds after the key.
    RunSeconds(2.8);
    EXPECT_TRUE(IsGameState(eGameState::COUNTDOWN));
    RunSeconds(0.3);
    EXPECT_TRUE(IsGameState(eGameState::PLAYING));
}

TEST(Screen_HUD, ThePauseButtonDarkensWithTheFadeButResumesFromThePauseMenu) {
    BootIntoRun();
    const Ref<SceneObject> pause = Hud().Owner().Find("Pause");
    EXPECT_TRUE(HitTest::ReachablePoint(*pause));
    EXPECT_TRUE(DrawsOver(*Hud().Owner().Find("BlackFade"), *pause));

    Hud().Pause_OnClick();
    RunFrames(2);
    EXPECT_TRUE(DrawsOver(*pause, *Hud().Owner().Find("PauseBackground")));
    const std::optional<Vector2> point = HitTest::ReachablePoint(*pause);
    ASSERT_TRUE(point);
    // Real pointer events are used here, since calling Pause_OnClick would not show whether the
    // pause menu covers the button.
    Input::Push(InputEvent::PointerDown(*point));
    Input::Push(InputEvent::PointerUp(*point));
    RunFrames(2);
    EXPECT_TRUE(IsGameState(eGameState::COUNTDOWN));
}

TEST(Screen_HUD, OnlyTheBackKeyPausesAfterDeath) {
    BootIntoRun();
    Player::_pInstance()->OnDeath(Axis::LEFT, Player::EDeathReason::SHOT);
    // After her death the button's click must do nothing, while the back key still pauses.
    Hud().Pause_OnClick();
    EXPECT_TRUE(IsGameState(eGameState::PLAYING));
    PressBackKey();
    EXPECT_TRUE(IsGameState(eGameState::PLAYING_PAUSED));
}

TEST(Screen_HUD, QuittingForgetsTheRun) {
    BootIntoRun();
    EXPECT_EQ(Store::GetInt(Screen_HUD::PLAYERPREFS_BUTTON_HELPER), 1);
    ScoreManager::AddDistanceToRun(10);
    Hud().Pause_OnClick();
    Hud().ReturnToHQ_OnClick();
    RunSeconds(1);
    ScreenLayer_MessagePopUp::_pInstance()->OnTick2Pressed();
    EXPECT_TRUE(RunUntil([] { return IsGameState(eGameState::HQ); }));
    // The 10 added to the distance must be gone on return to HQ.
    EXPECT_EQ(ScoreManager::_pCurrentRun()._pDistance(), 0);
}

TEST(Screen_HUD, ASecondStreakReplacesTheTextButDoesNotExtendTheBanner) {
    BootToHeadquarters();
    const auto banner = Hud().Owner().Find("CoinStreak")->GetComponent<SlideInUI>();
    Hud().ShowCoinStreakPopup(10);
    RunSeconds(2);
    Hud().ShowCoinStreakPopup(20);
    EXPECT_EQ(TextAt(*banner, "Label"), "Coin streak +20");
    EXPECT_TRUE(banner->_pIsOpen());
    // That is 3.1 seconds after the first streak but 1.1 after the second, so a banner whose time
    // had been restarted would still be open.
    RunSeconds(1.1);
    EXPECT_FALSE(banner->_pIsOpen());
}

TEST(Screen_HUD, TheCoinStreakBannerIsNeverSeenCutByTheLeftEdge) {
    BootIntoRun();
    const Ref<SceneObject> banner = Hud().Owner().Find("CoinStreak");
    // Cut means visible and lying across x = 0. A banner wholly outside the screen passes, as does
    // one faded to alpha 0; without a CanvasGroup it counts as visible.
    const auto isSeenCut = [&] {
        const Ref<CanvasGroup> group = banner->GetComponent<CanvasGroup>();
        const Rect place = ScreenSpace::ScreenRect(RectTransform::Of(*banner));
        return (!group || group->Alpha() > 0) && place.x < 0 && place.Max().x > 0;
    };
    Hud().ShowCoinStreakPopup(10);
    // Every frame is looked at, as the fault could last just one. The check after the loop proves
    // that the banner's exit was covered too.
    for (int frame = 0; frame < 270; ++frame) {
        RunFrames();
        ASSERT_FALSE(isSeenCut()) << "at frame " << frame;
    }
    EXPECT_FALSE(banner->GetComponent<SlideInUI>()->_pIsOpen());
}

TEST(HUDSlideTextController, LetsEachTextInOnceAndInTurn) {
    BootIntoRun();
    using enum HUDSlideTextController::eText;
    HUDSlideTextController::_pInstance()->Reset();
    // Of these four only two may appear: the repeated COMBO_2 and NONE are dropped.
    for (const HUDSlideTextController::eText text : {COMBO_2, COMBO_2, NONE, MAGNET}) {
        HUDSlideTextController::_pInstance()->ActivateText(text);
    }
    Hud().Pause_OnClick();
    RunSeconds(0.9);
    // The second text must wait: one is active at 0.9 seconds, both at 1.2 and none at 3.2, even
    // though the game is paused.
    EXPECT_EQ(CountActive<HUDSlidingText>(), 1);
    RunSeconds(0.3);
    EXPECT_EQ(CountActive<HUDSlidingText>(), 2);
    RunSeconds(2);
    EXPECT_EQ(CountActive<HUDSlidingText>(), 0);
}

TEST(HUDScoreFloaterManager, HasTenNumbersThatFollowAShiftOfTheWorld) {
    BootIntoRun();
    Hud().Pause_OnClick();
    RunFrames(2);
    const Vector3 place = Player::_pInstance()->_pPosition3D();
    // Eleven requests for ten floaters: the one too many must neither fail nor add another.
    for (int i = 0; i < 11; ++i) {
        HUDScoreFloaterManager::_pInstance()->MakeScoreNumber(place, 50);
    }
    EXPECT_EQ(CountActive<HUDScoreFloater>(), 10);

    HUDScoreFloaterManager::_pInstance()->WorldOffset(-10);
    RunFrames();
    // An offset of -10 moves the world along x, so a floater has to end up where the place 10
    // units lower in x appears on screen.
    const Vector2 expected = CameraController::_pInstance()->GetScreenPoint(place - Vector3(10, 0, 0));
    EXPECT_TRUE(IsNear(RectTransform::Of(*Hud().Owner().Find("**/Floater")).AnchorMin(), expected, 0.01f));
}

} // namespace
