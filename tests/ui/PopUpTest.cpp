/*
 * Checks three things that lie over a screen: a dialogue that types its text, the overlay that
 * darkens what is behind it, and the animation of the pop-up template. The dialogue tests share a
 * fixture whose callbacks count completions and continues, and they act through real taps on a
 * button. The others run frames and read alpha values and components from the scene.
 */
#include "engine/animation/Animator.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "ui/ScreenKit.h"
#include "ui/screens/overlays/Screen_DarkenOverlay.h"
#include "ui/widgets/dialogue/DialoguePopupScreenBase.h"

namespace {

using BraskoEngine::DialoguePopupScreenBase;

// The order of the members matters: the dialogue is loaded after the facade is made, and the label
// is looked up inside the dialogue.
class DialogueTest : public testing::Test {
protected:
    void Say(const std::string& text) {
        dialogue.ShowDialogueText(
            nullptr, "", text, [this] { ++completions; }, [this] { return mayContinue; }, [this] { ++continues; });
    }

    // The middle of the display, where the tap button is expected to lie.
    static void Tap() { TapAt(Vector2(Display::Size()) / 2.0f); }

    ScreenFacade& facade = MakeScreenFacade();
    DialoguePopupScreenBase& dialogue = LoadScreen<DialoguePopupScreenBase>(R"({"use": "UI/Screen",
        "components": {"DialoguePopupScreenBase": {"_fullScreenButton": "Tap", "_speechTextUIObj": "Text",
                                                   "_speechTextTypingSpeed": 10, "_showFullTextTimeMinSeconds": 0.5}},
        "children": [{"name": "Text", "use": "UI/Body"}, {"name": "Tap", "components": {"Image": {},
            "Button": {"onClick": "/DialoguePopupScreenBase.OnScreenPressed"}}}]})");
    const Label& label = *dialogue.Owner().Find("Text")->GetComponent<Label>();
    bool mayContinue = true;
    int completions = 0;
    int continues = 0;
};

TEST_F(DialogueTest, TypesCharactersRatherThanBytesOrMarkup) {
    // Five characters, but seven bytes in UTF-8 and more with the tags. The first shows at once
    // and the others follow every 0.1 seconds: 4 are visible after 0.36 seconds, and the fifth
    // completes the text before 0.46.
    Say("<b>Grüße</b>");
    EXPECT_EQ(label.MaxVisibleCharacters(), 1);
    RunSeconds(0.36);
    EXPECT_EQ(label.MaxVisibleCharacters(), 4);
    EXPECT_EQ(completions, 0);
    RunSeconds(0.1);
    EXPECT_EQ(completions, 1);
}

TEST_F(DialogueTest, ATapCompletesAndALaterOneContinuesOnceWhenAllowed) {
    Say("A long enough sentence");
    Tap();
    // Comes within the 0.5 seconds for which the full text must stay, so it neither completes
    // again nor continues, although continuing is allowed.
    Tap();
    EXPECT_EQ(completions, 1);
    mayContinue = false;
    RunSeconds(1);
    Tap();
    EXPECT_EQ(continues, 0);
    mayContinue = true;
    RunFrames();
    Tap();
    // A text continues once; asking again directly changes nothing.
    dialogue.Continue();
    EXPECT_EQ(continues, 1);

    Say("Next");
    EXPECT_EQ(label.MaxVisibleCharacters(), 1);
    // A const capture can't claim errors, so the expected line has to be of a lower level or the
    // test fails.
    const LogCapture log;
    Say("Too soon");
    EXPECT_TRUE(log.Has("did not finish showing"));
    dialogue.Hide();
    EXPECT_FALSE(facade._pMoreThanOneFlowActive());
}

TEST(DarkenOverlay, StaysUntilTheLastRequestGoesAndRestoresWhatItLifted) {
    const ScreenFacade& facade = MakeScreenFacade();
    const auto& overlay = LoadScreen<Screen_DarkenOverlay>(R"({"use": "UI/Screen",
        "components": {"Image": {"alpha": 0.6}, "Screen_DarkenOverlay": {"_darkenImage": ".", "_fadeTime": 0.5}}})");
    const Ref<SceneObject> button = MakeObject(R"({"use": "UI/PrimaryButton"})", facade.Owner().Find("MainCanvas"));
    const BooleanStateRequests::Context other;

    // The first argument identifies who asks, the second lists what to lift above the darkness.
    Screen_DarkenOverlay::RequestDarken(button, {button});
    Screen_DarkenOverlay::RequestDarken(&other);
    RunSeconds(0.2);
    // 0.2 of the 0.5 seconds have passed, so alpha is 0.6 * 0.4 = 0.24. One frame changes it by
    // 0.024, which the tolerance just covers.
    EXPECT_NEAR(overlay.GetComponent<Image>()->Alpha(), 0.24f, 0.03f);
    EXPECT_EQ(button->GetComponent<Canvas>()->SortingLayer(), "NoDarken");
    EXPECT_TRUE(button->GetComponent<Raycaster>());

    Screen_DarkenOverlay::RequestUndarken(button, {button});
    RunSeconds(1);
    EXPECT_TRUE(overlay._pIsShowing());
    // The button sinks back at once although the overlay stays for the other request, and the
    // components added to lift it are gone.
    EXPECT_FALSE(button->GetComponent<Canvas>() || button->GetComponent<Raycaster>());
    Screen_DarkenOverlay::RequestUndarken(&other);
    RunSeconds(0.6);
    EXPECT_FALSE(facade._pMoreThanOneFlowActive());
}

TEST(PopUpTemplate, ClosesForGoodAndOpensAgainWhilePaused) {
    Time::SetScale(0);
    const Ref<SceneObject> popUp = MakeCanvas(R"({"use": "UI/PopUp"})")->Find("PopUp");
    // With the time scale at 0 the animation must run on real time. A full second per trigger also
    // shows that the end value holds, and the last round that a closed pop-up can open again.
    for (const auto& [trigger, alpha] : {std::pair{"Appear", 1.0f}, {"Disappear", 0.0f}, {"Appear", 1.0f}}) {
        popUp->GetComponent<Animator>()->SetTrigger(trigger);
        RunSeconds(1);
        EXPECT_EQ(popUp->Find("Box")->GetComponent<CanvasGroup>()->Alpha(), alpha) << trigger;
    }
}

} // namespace
