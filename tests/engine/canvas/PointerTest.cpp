/*
 * Plays pointer events onto small canvases built from JSON and checks which object they hit and
 * which handlers run. Handlers named in the content add words to one static string, which a test
 * takes out and compares, so the order of events is checked along with their presence. The
 * canvases measure 1000 by 1000 with y pointing up, so expected positions can be worked out by
 * hand. Later tests drive a scroll view and a slider through the same events.
 */
#include "CanvasKit.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/ScrollBar.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/pointer/HitTest.h"

namespace {

constexpr Vector2 MIDDLE{500, 500};
// The button covers x 400 to 600 and y 450 to 550. Its Image sits on the child Face, so a press
// there has to reach the handlers on the parent.
constexpr std::string_view BUTTON = R"json({"name": "Button", "rect": {"anchor": "centre", "size": [200, 100]},
    "components": {"Button": {"onClick": "./PointerNotes.Note(click)"}, "PointerNotes": {},
                   "PointerTrigger": {"onDown": "./PointerNotes.Note(down)", "onUp": "./PointerNotes.Note(up)"}},
    "children": [{"name": "Face", "components": {"Image": {}}}]})json";

class PointerNotes : public Component {
    ENGINE_TYPE(PointerNotes, Component)

public:
    static std::string Take() { return std::exchange(_notes, ""); }
    void Note(std::string word) { _notes += word + " "; }

private:
    // Static, so the words outlive a destroyed canvas; words a test does not take would show up in
    // the next check.
    static inline std::string _notes;
};

ENGINE_DESCRIBE(PointerNotes, type) {
    type.Method("Note", &PointerNotes::Note);
}

std::string HitName(Vector2 pixel) {
    const Ref<SceneObject> hit = HitTest::ObjectAt(pixel);
    return hit ? hit->Name() : "";
}

/// A view of 1000 on a content of 3000, at its top, with the button in the middle of the screen.
Ref<ScrollView> MakeList(std::string_view limit) {
    // fmt reads doubled braces as one. BUTTON goes in as an argument, so its own braces stay
    // single.
    const auto canvas = MakeCanvas(fmt::format(R"({{"components": {{"Image": {{}},
        "ScrollView": {{"content": "Rows", "scrollBar": "Bar", "limit": "{}"}}}}, "children": [
        {{"name": "Rows", "rect": {{"pin": "top-stretch", "height": 3000}},
          "children": [{{"rect": {{"pin": "top-stretch", "height": 1000}}, "children": [{}]}}]}},
        {{"name": "Bar", "rect": {{"pin": "right-stretch", "width": 20}}, "children": [{{"name": "Handle"}}],
          "components": {{"Image": {{}}, "ScrollBar": {{"handle": "Handle"}}}}}}]}})",
                                               limit, BUTTON));
    return canvas->GetComponentInChildren<ScrollView>();
}

void Fling(float distance) {
    constexpr int STEPS = 5;
    Play(InputEvent::PointerDown(MIDDLE));
    for (int step = 1; step <= STEPS; ++step) {
        // For 40 the steps are 8, 16, 24, 32 and 40; the last equals the release point.
        Play(InputEvent::PointerMove(MIDDLE + Vector2(0, distance * step / STEPS)));
    }
    Play(InputEvent::PointerUp(MIDDLE + Vector2(0, distance)));
}

} // namespace

TEST(Pointer, ClickNeedsPressAndReleaseOnTheButton) {
    MakeCanvas(BUTTON);
    Time::SetScale(0);
    TapAt(MIDDLE);
    EXPECT_EQ(PointerNotes::Take(), "down up click ");

    // Ends at y 800, off the button: the pressed object still hears the release, but no click
    // follows.
    Fling(300);
    EXPECT_EQ(PointerNotes::Take(), "down up ");

    // A press that began elsewhere gives the button nothing, not even the up.
    Play(InputEvent::PointerDown({10, 10}));
    Play(InputEvent::PointerMove(MIDDLE));
    Play(InputEvent::PointerUp(MIDDLE));
    EXPECT_EQ(PointerNotes::Take(), "");
}

TEST(Pointer, CancelledAndSwallowedPressesAreReleasedWithoutAClick) {
    MakeCanvas(BUTTON);
    Play(InputEvent::PointerDown(MIDDLE));
    Play(InputEvent::ReleaseAll());
    EXPECT_EQ(PointerNotes::Take(), "down up ");

    Play(InputEvent::PointerDown(MIDDLE));
    Input::Swallow();
    Play(InputEvent::PointerUp(MIDDLE));
    EXPECT_EQ(PointerNotes::Take(), "down up ");
}

TEST(Pointer, LockedButtonsDoNotClick) {
    const std::function<void(Button&)> locks[] = {
        [](Button& button) { button.SetInteractable(false); },
        [](Button& button) { button.SetEnabled(false); },
        [](Button& button) { button.Owner().Root().AddComponent<CanvasGroup>()->SetInteractable(false); },
    };
    // A lock stops the click alone; the PointerTrigger goes on noting down and up. The third lock
    // sits on the root and acts on the button from above.
    for (const auto& lock : locks) {
        const auto canvas = MakeCanvas(BUTTON);
        lock(*canvas->GetComponentInChildren<Button>());
        TapAt(MIDDLE);
        EXPECT_EQ(PointerNotes::Take(), "down up ");
        DestroyNow(canvas);
    }
}

TEST(Pointer, AHandlerMayDestroyItsCanvas) {
    const auto canvas = MakeCanvas(BUTTON);
    canvas->GetComponentInChildren<Button>()->OnClick.Subscribe([canvas] { DestroyNow(canvas); });
    TapAt(MIDDLE);
    // Finds no button any more, so the notes hold a single round.
    TapAt(MIDDLE);
    EXPECT_EQ(PointerNotes::Take(), "down up click ");
}

TEST(Pointer, HitsFollowLayerThenOrderThenHierarchy) {
    const auto canvas = MakeCanvas(R"(
        {"name": "Mask", "rect": {"pin": "left-stretch", "width": 100}, "components": {"RectMask": {}},
         "children": [{"name": "Lifted", "rect": {"size": [2000, 0]}, "components": {"Image": {}}}]},
        {"name": "Clear", "components": {"Image": {"alpha": 0}}},
        {"name": "Decoration", "components": {"Image": {"catchesPointer": false}}},
        {"name": "High", "rect": {"pin": "top-stretch", "height": 100}, "components": {
            "Canvas": {"overrideSorting": true, "sortingOrder": 99}, "Raycaster": {}, "Image": {}}})");
    // Clear catches the pointer even with an alpha of 0. Decoration comes after it but lets the
    // pointer through, and the mask cuts Lifted off at x 100.
    EXPECT_EQ(HitName(MIDDLE), "Clear");
    EXPECT_EQ(HitName({500, 950}), "High");

    const auto lifted = canvas->Find("Mask/Lifted");
    const auto nested = lifted->AddComponent<Canvas>();
    nested->SetOverrideSorting(true);
    nested->SetSortingLayer("FTUE");
    EXPECT_EQ(HitName(MIDDLE), "Clear") << "it has no ray-caster yet";
    lifted->AddComponent<Raycaster>();
    // The layer is compared before the order, so Lifted beats High and its 99. Its own sorting
    // canvas also frees it from the mask.
    EXPECT_EQ(HitName({500, 950}), "Lifted");
    nested->SetEnabled(false);
    EXPECT_EQ(HitName({500, 950}), "High");

    DestroyNow(nested);
    canvas->Find("Clear")->SetActive(false);
    EXPECT_EQ(HitName({50, 500}), "Lifted");
    EXPECT_EQ(HitName(MIDDLE), "") << "the mask holds again";
}

TEST(Pointer, ReachablePointAvoidsWhatCoversAnObject) {
    const auto canvas = MakeCanvas(fmt::format(R"({},
        {{"name": "Cover", "rect": {{"pin": "left-stretch", "width": 550}}, "components": {{"Image": {{}}}}}})",
                                               BUTTON));
    const auto button = canvas->Find("Button");
    // The cover ends at 550 and the button at 600, which leaves the strip between them.
    EXPECT_GT(HitTest::ReachablePoint(*button).value().x, 550);
    RectAt(canvas, "Cover").SetWidth(700);
    EXPECT_FALSE(HitTest::ReachablePoint(*button));
    // Clear of the cover now, but centred on x 2500, off the screen.
    RectAt(canvas, "Button").SetAnchoredX(2000);
    EXPECT_FALSE(HitTest::ReachablePoint(*button));
}

TEST(ScrollView, DraggingCancelsTheClickAndCoastsEvenWhenCodeMovesTheContent) {
    const auto list = MakeList("CLAMPED");
    // Released at y 540, still inside the button, so it is the drag that costs the click.
    Fling(40);
    EXPECT_EQ(PointerNotes::Take(), "down up ");
    EXPECT_GT(list->Velocity(), 100);

    // The content can travel from 0 to 2000, so at 1000 neither end stops the coasting.
    list->Content()->SetAnchoredY(1000);
    RunFrames();
    EXPECT_GT(list->Content()->AnchoredPosition().y, 1000);
    RunSeconds(4);
    EXPECT_EQ(list->Velocity(), 0);
    EXPECT_LT(list->Content()->AnchoredPosition().y, 1300);
}

TEST(ScrollView, EndsClampOrSpringBack) {
    for (const std::string_view limit : {"CLAMPED", "ELASTIC"}) {
        const auto list = MakeList(limit);
        Fling(-300);
        // One comparison serves both limits: pulled past its top, the content goes below -1 when
        // ELASTIC and must not when CLAMPED.
        EXPECT_EQ(list->Content()->AnchoredPosition().y < -1, limit == "ELASTIC");
        RunSeconds(2);
        EXPECT_NEAR(list->NormalisedPosition(), 1, 1e-4f) << limit;
        DestroyNow(&list->Owner().Root());
    }
}

TEST(ScrollView, WheelAndBarMoveIt) {
    const auto list = MakeList("ELASTIC");
    // The wheel event carries no position, so the pointer has to be over the view beforehand.
    Play(InputEvent::PointerMove(MIDDLE));
    Play(InputEvent::Wheel({0, -2}));
    RunSeconds(1);
    EXPECT_NEAR(list->Content()->AnchoredPosition().y, 320, 0.1f);

    // Hits the bar, x 980 to 1000, near its lower end: the content goes to 3000 - 1000 = 2000, and
    // the handle takes the lowest third, 1000 of 3000.
    TapAt({990, 5});
    EXPECT_NEAR(list->Content()->AnchoredPosition().y, 2000, 0.1f);
    EXPECT_TRUE(IsNear(RectAt(&list->Owner(), "Bar/Handle").AnchorMax(), {1, 1 / 3.0f}));
}

TEST(Slider, FollowsPressesAndItsRange) {
    const auto canvas = MakeCanvas(R"({"name": "Slider", "children": [{"name": "Fill"}],
        "components": {"Image": {}, "Slider": {"value": 5, "max": 10, "fill": "Fill"}}})");
    const auto slider = canvas->GetComponentInChildren<Slider>();
    EXPECT_EQ(RectAt(canvas, "Slider/Fill").Width(), 500);
    TapAt({800, 500});
    EXPECT_FLOAT_EQ(slider->Value(), 8);
    // The value stays 8, and 8 of 16 is again half of the width of 1000.
    slider->SetMaxValue(16);
    EXPECT_FLOAT_EQ(RectAt(canvas, "Slider/Fill").Width(), 500);
}
