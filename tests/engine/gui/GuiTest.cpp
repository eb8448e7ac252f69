/*
 * Runs small drawing functions as the OnGui of a component and checks clicks, scrolling, typing
 * and the drawn picture. The functions capture a test's variables by reference, so results come
 * back through them and a change made by the test is seen on the next frame. Input is queued first
 * and takes effect when frames run.
 */
#include "engine/gui/Gui.h"

#include "engine/gui/GuiFrame.h"
#include "engine/input/Input.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Window.h"
#include "support/TestKit.h"

namespace {

/// Runs a function as its `OnGui`.
class GuiScript : public Component {
public:
    explicit GuiScript(std::function<void()> draw) : _draw(std::move(draw)) {}

private:
    void OnGui() override { _draw(); }

    std::function<void()> _draw;
};

Ref<GuiScript> Show(std::function<void()> draw) {
    const Ref<GuiScript> script = SceneObject::Create("Gui")->AddComponent<GuiScript>(std::move(draw));
    RunFrames(2);
    return script;
}

Vector2 FromTopLeft(float x, float y) {
    // Gui counts y from the top and input from the bottom: on a display 720 high, 120 becomes 600.
    return {x, static_cast<float>(Display::Height()) - y};
}

void Click(float x, float y) {
    Input::Push(InputEvent::PointerDown(FromTopLeft(x, y)));
    Input::Push(InputEvent::PointerUp(FromTopLeft(x, y)));
    RunFrames(4);
}

} // namespace

TEST(Gui, AClickFiresOnceEvenUnderALabel) {
    std::string clicks;
    Show([&] {
        clicks += Gui::LayoutButton("Laid out") ? "L" : "";
        clicks += Gui::Button({100, 100, 80, 40}, "") ? "A" : "";
        Gui::Label({100, 100, 80, 40}, "Over it");
        // Holds for what is drawn after it. The first button still answers on later frames, so the
        // flag must not carry over from one run to the next.
        Gui::isEnabled = false;
        clicks += Gui::Button({200, 100, 80, 40}, "") ? "B" : "";
    });
    Click(140, 120);
    Click(240, 120);
    Click(140, 300);
    // Meets the laid out button, which starts at the top left. The two clicks before it hit a
    // disabled button and an empty spot.
    Click(10, 10);
    EXPECT_EQ(clicks, "AL");
}

TEST(Gui, AScrollViewMovesAndClipsItsContent) {
    Vector2 scroll(0);
    int clicks = 0;
    Show([&] {
        scroll = Gui::BeginScrollView({100, 100, 200, 100}, scroll, {0, 0, 150, 1000});
        clicks += Gui::Button({0, 300, 100, 50}, "Far down") ? 1 : 0;
        Gui::EndScrollView();
    });
    // Unscrolled, the button would lie at y 400 to 450, but the view ends at 200 and clips it.
    // Scrolled by 300, it moves to 100 to 150.
    Click(120, 420);
    EXPECT_EQ(clicks, 0);
    scroll.y = 300;
    RunFrames(2);
    Click(120, 120);
    EXPECT_EQ(clicks, 1);

    Input::Push(InputEvent::Wheel({0, -1}));
    RunFrames(2);
    EXPECT_GT(scroll.y, 300);
}

TEST(Gui, ATextFieldTakesTyping) {
    std::string text = "ab";
    Show([&] { text = Gui::TextField({0, 0, 300, 30}, text); });
    // Far to the right of the text, so the caret lands behind the b and Backspace removes that
    // letter.
    Click(250, 15);
    Input::Push(InputEvent::KeyDown(eKey::BACKSPACE));
    Input::Push(InputEvent::KeyUp(eKey::BACKSPACE));
    RunFrames(2);
    Input::Push(InputEvent::Text("é"));
    RunFrames();
    EXPECT_EQ(text, "aé");
}

TEST(Gui, MeasuresWrappedTextOutsideAPass) {
    const GuiStyle style{.fontSize = 20};
    EXPECT_FLOAT_EQ(Gui::TextHeight("some words in a row", 1000, style), 20);
    // At least three lines of 20; the exact number depends on the font.
    EXPECT_GE(Gui::TextHeight("some words in a row", 60, style), 60);
}

TEST(Gui, SurvivesACallbackThatLeavesAViewOpen) {
    LogCapture log;
    const Ref<GuiScript> script = Show([] {
        Gui::BeginArea({0, 0, 100, 100});
        throw std::runtime_error("mid-way");
    });
    // One error for each of the two frames that Show runs, so the area left open does not spoil
    // the next frame.
    EXPECT_EQ(log.TookErrors("mid-way"), 2);
    script->SetEnabled(false);
    RunFrames();
    EXPECT_EQ(GuiFrame::DrawData(), nullptr);
}

TEST(Gui, IsDrawnFromTheTopLeft) {
    const Window window({.isOffscreen = true});
    Show([] {
        Gui::backgroundColor = Colors::RED;
        Gui::Box({0, 0, 200, 100}, "");
    });
    FrameRenderer::DrawFrame();
    const Bitmap picture = FrameRenderer::ReadPixels();
    // The picture counts y from the bottom, so this pixel lies 50 below the top, inside the box.
    EXPECT_EQ(picture.At(100, Display::Height() - 50), Colors::RED);
    EXPECT_NE(picture.At(100, 50), Colors::RED);
}
