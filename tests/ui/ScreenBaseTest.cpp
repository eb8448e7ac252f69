/*
 * Checks when a screen counts as shown or gone, and two static helpers of ScreenBase. The screens
 * do no tweening of their own: a child component states how long its tween lasts, or an animator
 * graph sits in a tween state, and the screen has to wait for it. The tests stop the clock just
 * before and just after the expected moment, so the gaps between those checks carry the meaning.
 */
#include "engine/animation/Animator.h"
#include "ui/ScreenKit.h"
#include "ui/screens/ScreenAnimator.h"
#include "ui/screens/ScreenFlow.h"

namespace {

/// A tween of fixed length, on a child of a screen.
class TimedTween : public Component, public IScreenTweener {
    ENGINE_TYPE(TimedTween, Component)

public:
    // The tween only states durations and never moves anything. What the tests measure is
    // therefore how long the screen waits, not how a tween behaves.
    bool _pIsAutoTweenIn() const override { return true; }
    bool _pIsAutoTweenOut() const override { return true; }
    float _pAutoTweenInDuration() const override { return _seconds; }
    float _pAutoTweenOutDuration() const override { return _seconds; }
    bool _pIsAutoTweenOutBlocking() const override { return _isBlocking; }
    bool _pIsTweeningIn() const override { return false; }
    bool _pIsTweeningOut() const override { return false; }
    void BeginAutoTweenIn() override {}
    void BeginAutoTweenOut() override {}
    void ForceEndTween() override {}

private:
    float _seconds = 0;
    bool _isBlocking = false;
};

// Makes the two fields known by name, so that a test can set them in the JSON of a child.
ENGINE_DESCRIBE(TimedTween, type) {
    type.Field("_seconds", &TimedTween::_seconds).Field("_isBlocking", &TimedTween::_isBlocking);
}

// Two screen types, because a second screen of the same type makes the facade log an error about a
// registered singleton.
class TweenedScreen : public ScreenBase {
    ENGINE_TYPE(TweenedScreen, ScreenBase)
};

ENGINE_DESCRIBE(TweenedScreen, type) {}

class PlainScreen : public ScreenBase {
    ENGINE_TYPE(PlainScreen, ScreenBase)
};

ENGINE_DESCRIBE(PlainScreen, type) {}

TEST(ScreenBase, ShowsAfterItsLongestTweenAndLetsTheNextScreenInAfterItsBlockingOne) {
    ScreenFacade& facade = MakeScreenFacade();
    TweenedScreen& first = LoadScreen<TweenedScreen>(R"({"use": "UI/Screen", "components": {"TweenedScreen": {}},
        "children": [{"name": "Short", "components": {"TimedTween": {"_seconds": 0.2, "_isBlocking": true}}},
                     {"name": "Long", "components": {"TimedTween": {"_seconds": 0.6}}}]})");
    PlainScreen& next = LoadScreen<PlainScreen>(R"({"use": "UI/Screen", "components": {"PlainScreen": {}}})");
    bool isShown = false;
    facade.ShowScreen(&first, true, false, [&] { isShown = true; });
    // The longest tween decides: not shown at 0.56 seconds, shown at 0.62, with the end at 0.6
    // between them.
    RunSeconds(0.56);
    EXPECT_FALSE(isShown);
    EXPECT_EQ(first._pCurrentTweenType(), ScreenBase::ScreenTweenType::TweenIn);
    RunSeconds(0.06);
    EXPECT_TRUE(isShown);

    // Only the blocking tween holds the next screen back; the other one still plays on.
    facade.ShowScreen(&next, true, false);
    // Here the limit is the blocking tween's 0.2 seconds: still held back at 0.16, showing at
    // 0.22. The first screen goes on until its long tween ends at 0.6, so it is gone at 0.62.
    RunSeconds(0.16);
    EXPECT_FALSE(next._pIsShowing());
    RunSeconds(0.06);
    EXPECT_TRUE(next._pIsShowing());
    EXPECT_TRUE(first._pIsShowing());
    RunSeconds(0.4);
    EXPECT_FALSE(first._pIsShowing());
    EXPECT_FALSE(first.Owner().IsActiveSelf());
}

TEST(ScreenBase, AnExitForcedAtOnceStartsNoTween) {
    MakeScreenFacade();
    TweenedScreen& screen = LoadScreen<TweenedScreen>(R"({"use": "UI/Screen", "components": {"TweenedScreen": {}},
        "children": [{"name": "Long", "components": {"TimedTween": {"_seconds": 0.6}}}]})");
    Facades<ScreenFacade>::Instance()->ShowScreen(&screen, true, false);
    RunSeconds(1);
    // The forced exit takes effect in the call itself: no frame runs before the next check, and -1
    // is returned in place of a duration.
    EXPECT_EQ(screen.ExitScreen(false, true), -1);
    EXPECT_FALSE(screen._pIsShowing());
}

TEST(ScreenBase, BlendsRoundItsColoursBackToTheFirst) {
    const std::vector<Color> colours = {Colors::RED, Colors::GREEN, Colors::BLUE, Colors::BLACK};
    struct Case {
        float progress;
        Color expected;
    };
    // Progress is spread over four equal steps. 0.3 * 4 = 1.2 lies a fifth of the way from the
    // second colour to the third; 0.875 * 4 = 3.5 lies halfway from the last back to the first. At
    // 1 there is no step left and the result is white.
    for (const Case& sample : {Case{0, Colors::RED}, Case{0.3f, Color::Lerp(Colors::GREEN, Colors::BLUE, 0.2f)},
                               Case{0.875f, Color::Lerp(Colors::BLACK, Colors::RED, 0.5f)}, Case{1, Colors::WHITE}}) {
        const Color colour = ScreenBase::getColourFromArray(colours, sample.progress);
        // Compared as hex, so that tiny float differences don't count.
        EXPECT_EQ(colour.ToHex(), sample.expected.ToHex()) << sample.progress;
    }
    LogCapture log;
    // One colour leaves nothing to blend, so white comes back and a line is logged.
    EXPECT_EQ(ScreenBase::getColourFromArray({Colors::RED}, 0.5f).ToHex(), Colors::WHITE.ToHex());
    EXPECT_TRUE(log.Has("at least 2 colours"));
}

TEST(ScreenBase, SpacesOutCamelCaseForDebugging) {
    EXPECT_EQ(ScreenBase::formatCamelCaseForDebug("screenFlowInit"), "Screen Flow Init");
    // Each capital starts a new word, even inside an abbreviation.
    EXPECT_EQ(ScreenBase::formatCamelCaseForDebug("HUD"), "H U D");
    EXPECT_EQ(ScreenBase::formatCamelCaseForDebug(""), "");
}

TEST(ScreenAnimator, TheScreenWaitsForTheAnimatorToLeaveItsTweenStates) {
    // The scale goes from 1 to 1, so nothing moves; the clip is there for its length of 0.5
    // seconds.
    AddContent("records/Clips/Test/Swing.json",
               R"({"type": "AnimationClip", "tracks": {"Transform.scale": [[0, 1], [0.5, 1]]}})");
    // SHOW leads from Hidden through In to Shown, and its opposite back through Out. The
    // behaviours mark In and Out as tween states. Both files must exist before the screen that
    // names the graph is loaded.
    AddContent("records/Animators/Test/Screen.json", R"({"type": "AnimatorGraph",
        "states": {"Hidden": {}, "Shown": {},
                   "In": {"clip": "Clips/Test/Swing", "next": "Shown",
                          "behaviours": [{"type": "ScreenAnimatorStateBehaviour", "_animationType": "TWEEN_IN"}]},
                   "Out": {"clip": "Clips/Test/Swing", "next": "Hidden",
                           "behaviours": [{"type": "ScreenAnimatorStateBehaviour", "_animationType": "TWEEN_OUT"}]}},
        "transitions": [{"from": "Hidden", "to": "In", "when": "SHOW"}, {"from": "Shown", "to": "Out", "when": "!SHOW"}]})");
    MakeScreenFacade();
    PlainScreen& screen = LoadScreen<PlainScreen>(R"({"use": "UI/Screen", "components": {"PlainScreen": {},
        "Animator": {"graph": "Animators/Test/Screen", "unscaled": true},
        "ScreenAnimator": {"_isAutoTweenIn": true, "_isAutoTweenOut": true, "_isAutoTweenOutBlocking": true}}})");
    bool isShown = false;
    Facades<ScreenFacade>::Instance()->ShowScreen(&screen, true, false, [&] { isShown = true; });
    // The In state lasts 0.5 seconds, so the screen is still waiting at 0.4 and done at 0.7. No
    // duration is given anywhere in the screen's JSON.
    RunSeconds(0.4);
    EXPECT_FALSE(isShown);
    RunSeconds(0.3);
    EXPECT_TRUE(isShown);
    EXPECT_EQ(screen._pCurrentTweenType(), ScreenBase::ScreenTweenType::Idle);

    // The way out mirrors it: still showing at 0.4 seconds, gone at 0.7.
    screen.ExitScreen(false, false);
    RunSeconds(0.4);
    EXPECT_TRUE(screen._pIsShowing());
    RunSeconds(0.3);
    EXPECT_FALSE(screen._pIsShowing());
}

} // namespace
