/*
 * Checks how screens, their layers and pop-ups replace each other, including requests that arrive
 * in the middle of a change. The fixture builds three tweening screens in one facade; Show records
 * completions by name, so a string such as "AC" tells both which requests finished and in what
 * order. Pop-ups run in flows of their own, taken from a limited supply, which several tests count
 * at the end to find leaks. The last test covers the loader that creates screens over several
 * frames.
 */
#include "ui/screens/ScreenFlow.h"
#include "engine/canvas/CanvasKit.h"
#include "ui/ScreenKit.h"
#include "ui/screens/BackButtonHandler.h"
#include "ui/screens/ScreenLoader.h"

#include <random>

namespace {

constexpr float TWEEN = 0.4f;
// Above the 10 of ordinary screens and the 100 of layers.
constexpr int POP_UP_DEPTH = 200;
// How many flows can be taken when no pop-up holds one.
constexpr int POP_UP_FLOWS = 7;

/// Takes `seconds` to come and to go, or no time at 0.
class FlowScreen : public ScreenBase, public IScreenTweener {
    ENGINE_TYPE(FlowScreen, ScreenBase)

public:
    // With 0 seconds the screen claims no tween at all, so it comes and goes without a wait.
    bool _pIsAutoTweenIn() const override { return seconds > 0; }
    bool _pIsAutoTweenOut() const override { return seconds > 0; }
    float _pAutoTweenInDuration() const override { return seconds; }
    float _pAutoTweenOutDuration() const override { return seconds; }
    bool _pIsAutoTweenOutBlocking() const override { return true; }
    bool _pIsTweeningIn() const override { return false; }
    bool _pIsTweeningOut() const override { return false; }
    void BeginAutoTweenIn() override {}
    void BeginAutoTweenOut() override {}
    void ForceEndTween() override {}

    // Plain fields that a test sets on the finished object; they are not described to the engine,
    // so JSON can't fill them.
    float seconds = 0;
    bool takesBackKey = false;
    int shows = 0;
    int backKeys = 0;

private:
    void OnShowScreen() override {
        ScreenBase::OnShowScreen();
        ++shows;
    }

    void OnDeviceBackButtonPressed(bool& isHandled) override {
        ++backKeys;
        // Leaving it false lets the key travel on to the screen's layers.
        isHandled = takesBackKey;
    }
};

ENGINE_DESCRIBE(FlowScreen, type) {}

class ScreenFlowTest : public testing::Test {
protected:
    // Builds the screen under the main canvas, registers it by hand and switches it off, so that
    // it starts hidden.
    FlowScreen& Add(const char* name, float seconds, int depth = 10, bool isLayer = false) {
        const auto json = fmt::format(R"({{"name": "{}", "use": "UI/Screen",
            "components": {{"FlowScreen": {{"_screenDepth": {}, "_isLayer": {}}}}}}})",
                                      name, depth, isLayer);
        FlowScreen& screen = *MakeObject(json, facade.Owner().Find("MainCanvas"))->GetComponent<FlowScreen>();
        LogCapture log;
        facade.RegisterScreen(screen);
        // The screens share one type, so registering a further one logs this error. Only this text
        // is claimed; another error still fails the test.
        log.TookErrors("singleton already registered");
        screen.Owner().SetActive(false);
        screen.seconds = seconds;
        return screen;
    }

    FlowScreen& AddLayer(const char* name, float seconds) { return Add(name, seconds, 100, true); }
    void Show(FlowScreen& screen) {
        facade.ShowScreen(&screen, true, false, [&] { completions += screen.Name(); });
    }
    // 1.2 seconds: one tween out, one tween in and as much again to spare.
    static void Settle() { RunSeconds(3 * TWEEN); }

    // Takes flows until none is left, then claims the error of the failed attempt. It gives none
    // back, so call it last.
    int CountFreeFlows() {
        LogCapture log;
        int count = 0;
        while (facade.CreateScreenFlow() != nullptr) {
            ++count;
        }
        log.TookErrors("");
        return count;
    }

    // The facade must stand before the screens, because Add uses it while they are being
    // initialised.
    ScreenFacade& facade = MakeScreenFacade();
    FlowScreen& a = Add("A", TWEEN);
    FlowScreen& b = Add("B", TWEEN);
    FlowScreen& c = Add("C", TWEEN);
    std::string completions;
};

TEST_F(ScreenFlowTest, TheNextScreenWaitsForTheExitEvenWhilePaused) {
    Time::SetScale(0);
    Show(a);
    Settle();
    facade.ShowScreen(&b, false, true);
    // A's exit takes 0.4 seconds of real time: B is still held back at 0.3 and showing at 0.5.
    RunSeconds(TWEEN - 0.1);
    EXPECT_FALSE(b._pIsShowing());
    RunSeconds(0.2);
    EXPECT_TRUE(b._pIsShowing());
    EXPECT_FALSE(a.Owner().IsActiveSelf());

    Settle();
    facade.ShowPreviousScreen();
    Settle();
    EXPECT_EQ(facade._pCurrentLocation(), "A");
}

TEST_F(ScreenFlowTest, ARetargetSkipsTheScreenBetweenAndBringsBackALayerThatLeft) {
    FlowScreen& rewards = AddLayer("Rewards", 0);
    a.AddLayer(&rewards);
    c.AddLayer(&rewards);
    Show(a);
    Settle();
    Show(b);
    // Five frames are 0.1 seconds, well inside A's exit of 0.4. The layer has no tween, so it has
    // already left when the target changes to C.
    RunFrames(5);
    ASSERT_FALSE(rewards._pIsShowing());
    Show(c);
    Settle();
    EXPECT_EQ(b.shows, 0);
    // B never appeared, and its completion is dropped rather than called late.
    EXPECT_EQ(completions, "AC");
    EXPECT_TRUE(rewards._pIsShowing());
}

TEST_F(ScreenFlowTest, ACancelExitsTheKeptLayersThatTheNewScreenLacks) {
    FlowScreen& tabs = AddLayer("Tabs", 0);
    FlowScreen& coins = AddLayer("Coins", 0);
    a.SetLayers({&tabs, &coins});
    b.SetLayers({&tabs, &coins});
    c.SetLayers({&coins});
    Show(a);
    Settle();
    Show(b);
    // Stops as soon as B shows, while its tween in is still running, so the next request cancels
    // it.
    ASSERT_TRUE(RunUntil([&] { return b._pIsShowing(); }));
    Show(c);
    EXPECT_FALSE(b._pIsShowing());
    Settle();
    EXPECT_EQ(completions, "AC");
    EXPECT_FALSE(tabs._pIsShowing());
    EXPECT_TRUE(coins._pIsShowing());
    // Coins belongs to all three screens and must stay up throughout: a second show would mean it
    // had left and come back. Tabs was kept for B, and has to go because C lacks it.
    EXPECT_EQ(coins.shows, 1);
}

TEST_F(ScreenFlowTest, TheBackKeyGoesToTheTopScreenAndThenToItsLayers) {
    const auto pressBack = [] {
        Play(InputEvent::KeyDown(eKey::ESCAPE));
        Play(InputEvent::KeyUp(eKey::ESCAPE));
    };
    FlowScreen& layer = AddLayer("Layer", 0);
    FlowScreen& popUp = Add("PopUp", 0, POP_UP_DEPTH);
    a.AddLayer(&layer);
    Show(a);
    Settle();
    facade.ShowPopupOverlay(&popUp);
    EXPECT_EQ(facade._pCurrentLocation(), "A.PopUp");
    // The first press ends at the pop-up, even though the pop-up doesn't handle it. The second
    // reaches A, which passes it on to the layer. The third is handled by A, so the layer isn't
    // asked: 1, 2 and 1 in total.
    pressBack();
    popUp.EndFlow();
    pressBack();
    a.takesBackKey = true;
    pressBack();
    EXPECT_EQ(popUp.backKeys, 1);
    EXPECT_EQ(a.backKeys, 2);
    EXPECT_EQ(layer.backKeys, 1);
}

TEST_F(ScreenFlowTest, TheBackKeyIsIgnoredWhileAnySourceBlocksIt) {
    const auto pressBack = [] {
        Play(InputEvent::KeyDown(eKey::ESCAPE));
        Play(InputEvent::KeyUp(eKey::ESCAPE));
    };
    BackButtonHandler& handler = *facade.Owner().GetComponentInChildren<BackButtonHandler>();
    Show(a);
    Settle();
    handler.BlockBackButton(true, a);
    // Blocking twice from one source counts once, so a single release below is enough for A. The
    // key stays blocked until B has let go as well.
    handler.BlockBackButton(true, a);
    handler.BlockBackButton(true, b);
    pressBack();
    handler.BlockBackButton(false, a);
    pressBack();
    EXPECT_EQ(a.backKeys, 0);
    handler.BlockBackButton(false, b);
    pressBack();
    EXPECT_EQ(a.backKeys, 1);
}

TEST_F(ScreenFlowTest, APopUpThatIsShowingTakesNoSecondFlow) {
    FlowScreen& popUp = Add("PopUp", 0, POP_UP_DEPTH);
    facade.ShowPopupOverlay(&popUp);
    {
        LogCapture log;
        facade.ShowPopupOverlay(&popUp);
        EXPECT_TRUE(log.TookError("already"));
    }
    // The refused request must not keep a flow: one is in use, so six of seven are left.
    EXPECT_EQ(CountFreeFlows(), POP_UP_FLOWS - 1);
}

TEST_F(ScreenFlowTest, APopUpShowingInItsOwnFlowIsRefusedByTheMainFlowWithoutItsCompletion) {
    FlowScreen& popUp = Add("PopUp", 0, POP_UP_DEPTH);
    Show(a);
    Settle();
    facade.ShowPopupOverlay(&popUp);
    ASSERT_EQ(facade._pCurrentLocation(), "A.PopUp");
    int changes = 0;
    // Counts the main flow's changes through a local variable, so it is unsubscribed at the end of
    // the test.
    const auto counter = facade._pMainScreenFlow()->_pOnScreenChanged.Subscribe([&] { ++changes; });
    {
        LogCapture log;
        // Asks the main flow for a screen that another flow already shows. A leaves, but the
        // pop-up stays where it is and the completion isn't called.
        Show(popUp);
        Settle();
        EXPECT_TRUE(log.TookError("already has a different screen flow"));
    }
    EXPECT_EQ(completions, "A");
    EXPECT_EQ(changes, 0);
    EXPECT_NE(facade._pCurrentLocation(), "PopUp.PopUp") << "the main flow never settles on the pop-up";
    EXPECT_EQ(popUp.shows, 1);
    EXPECT_FALSE(a._pIsShowing());
    EXPECT_TRUE(popUp._pIsShowing());
    // The main flow settles on nothing, and a later request still gets through.
    EXPECT_TRUE(facade._pMainScreenFlow()->_pIsTransitioningIn());
    Show(b);
    Settle();
    EXPECT_EQ(completions, "AB");
    EXPECT_EQ(facade._pCurrentLocation(), "B.PopUp");
    facade._pMainScreenFlow()->_pOnScreenChanged.Unsubscribe(counter);
}

TEST_F(ScreenFlowTest, NoSequenceOfRequestsLeaksAFlowOrStrandsAScreen) {
    FlowScreen* const screens[] = {&a, &b, &c};
    FlowScreen* const popUps[] = {&Add("P", 0, POP_UP_DEPTH), &Add("Q", TWEEN, POP_UP_DEPTH),
                                  &Add("R", 0.1f, POP_UP_DEPTH)};
    FlowScreen& quick = AddLayer("Quick", 0);
    FlowScreen& slow = AddLayer("Slow", TWEEN);
    a.SetLayers({&quick, &slow});
    b.SetLayers({&slow});
    c.SetLayers({&quick});

    // A fixed seed repeats the same sequence on each run, so a failing round can be found again by
    // its number.
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        FlowScreen* last = &a;
        Show(a);
        for (int step = 0; step < 8; ++step) {
            // A pop-up that shows is closed and one that doesn't is opened, so the error for a
            // second flow is not provoked.
            FlowScreen& popUp = *popUps[random() % 3];
            if (random() % 2 == 0) {
                last = screens[random() % 3];
                Show(*last);
            } else if (popUp._pIsShowing()) {
                popUp.EndFlow();
            } else {
                facade.ShowPopupOverlay(&popUp);
            }
            // Between 0 and 28 frames. Some requests therefore follow each other without a frame
            // between them, while others leave more than a whole tween of 20 frames.
            RunFrames(static_cast<int>(random() % 3 * (random() % 15)));
        }
        // Pop-ups left open would add to the location and keep their flows, so they are closed
        // before the checks.
        for (FlowScreen* popUp : popUps) {
            if (popUp->_pIsShowing()) {
                popUp->EndFlow();
            }
        }
        Settle();
        // Whatever came between, the main flow must end on the last screen asked for, alone, with
        // exactly its own layers: quick belongs to A and C, slow to A and B.
        ASSERT_EQ(facade._pCurrentLocation(), last->Name()) << round;
        ASSERT_FALSE(facade._pMoreThanOneFlowActive()) << round;
        ASSERT_EQ(a._pIsShowing() + b._pIsShowing() + c._pIsShowing(), 1) << round;
        ASSERT_EQ(quick._pIsShowing(), last != &b) << round;
        ASSERT_EQ(slow._pIsShowing(), last != &c) << round;
    }
    // After 200 rounds even one lost flow would show here.
    EXPECT_EQ(CountFreeFlows(), POP_UP_FLOWS);
}

// Follows the loader frame by frame: one screen is created in each, and only after the last is one
// of them shown.
TEST(ScreenLoader, MakesOneScreenAFrameAndThenShowsTheFirstFlaggedOne) {
    ScreenFacade& facade = MakeScreenFacade();
    for (const char* name : {"First", "Second", "Third"}) {
        AddContent(fmt::format("templates/Test/{}.json", name),
                   R"({"use": "UI/Screen", "components": {"FlowScreen": {}}})");
    }
    // First carries no flag, while Second and Third both do, so the order in the list has to
    // decide between them.
    const auto loader = MakeComponent<ScreenLoader>(R"({"dontDestroyOnLoad": false, "screensToLoad": [
        "@Test/First", {"screenBase": "@Test/Second", "immediatelyShowOnLoad": true},
        {"screenBase": "@Test/Third", "immediatelyShowOnLoad": true}]})");
    LogCapture log;
    // The start-up jobs begin it within a frame or two.
    ASSERT_TRUE(RunUntil([&] { return facade.FindScreen("First") != nullptr; }, 0.1));
    // The wait ends in the very frame that made First, so the next one can't exist yet. Two more
    // frames bring Second and Third.
    EXPECT_FALSE(facade.FindScreen("Second"));
    RunFrames(2);
    const Ref<ScreenBase> second = facade.FindScreen("Second");
    ASSERT_TRUE(second);
    EXPECT_TRUE(facade.FindScreen("Third"));
    // Second is flagged but stays off until the loader has made the whole list.
    EXPECT_FALSE(second->Owner().IsActiveSelf());
    EXPECT_FALSE(loader->_pIsFinished());

    RunFrames();
    EXPECT_TRUE(loader->_pIsFinished());
    EXPECT_EQ(facade._pCurrentScreen(), second);
    EXPECT_FALSE(facade.FindScreen("Third")->_pIsShowing());
    // The three templates share one screen type, which logs this error. It is claimed here because
    // the capture would otherwise fail the test.
    log.TookErrors("singleton already registered");
}

} // namespace
