/*
 * Draws small canvases into an offscreen window and checks single pixels of the result. Show
 * builds the canvas and calls Redraw, which runs the frames, draws and reads the picture back;
 * Shows and RightEdge then look at that copy, so a later change to the canvas needs another
 * Redraw. Rows count from the bottom. The sprite and label tests above the drawing ones need no
 * window.
 */
#include "CanvasKit.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Sprite.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Window.h"

namespace {

/// Draws on black, without a display.
class CanvasDrawing : public testing::Test {
protected:
    // The black image comes first and the children are drawn over it. At least one child is
    // needed, as the comma before them is fixed.
    void Show(std::string_view children) {
        _canvas = MakeCanvas(fmt::format(R"({{"components": {{"Image": {{"color": "#000000"}}}}}}, {})", children));
        Redraw();
    }

    void Redraw() {
        RunFrames();
        FrameRenderer::DrawFrame();
        _picture = FrameRenderer::ReadPixels();
    }

    testing::AssertionResult Shows(int x, int y, Vector3 color) const {
        return IsNear(Vector3(_picture.At(x, y).ToVector()), color, 0.02f);
    }

    /// The rightmost column with anything in it.
    int RightEdge() const {
        int edge = -1;
        for (int i = 0; i < _picture.size.x * _picture.size.y; ++i) {
            // Only the first channel is read, which is enough for white text on black; an empty
            // picture gives -1.
            edge = _picture.bytes[i * Bitmap::CHANNELS] > 0 ? std::max(edge, i % _picture.size.x) : edge;
        }
        return edge;
    }

    // Declared first, so that it exists before the canvas and outlives it.
    Window _window{{.size = {1000, 1000}, .isOffscreen = true}};
    Ref<SceneObject> _canvas;
    Bitmap _picture;
};

} // namespace

TEST(Sprite, MalformedFilesAreErrorsThatNameThem) {
    const std::pair<std::string, std::string_view> files[] = {
        {"Cut.svg", R"(<svg width="8" height="8"><path d=)"}, {"Empty.svg", ""}, {"Noise.png", "\x89PNG noise"}};
    for (const auto& [name, bytes] : files) {
        LogCapture log;
        AddContent("pictures/" + name, bytes);
        EXPECT_FALSE(Resources::Load<Sprite>(name.substr(0, name.find('.'))));
        EXPECT_TRUE(log.TookError(name));
    }
}

TEST(Label, AnswersAtOnceWhileInactive) {
    const auto canvas = MakeCanvas(R"({"name": "Text", "active": false, "components": {"Label": {}}})");
    const auto label = canvas->Find("Text")->GetComponent<Label>();
    label->SetText("<#FFC72C>Ёж <sprite name=Diamond>");
    // The two letters, the space and the sprite count; the colour tag does not.
    EXPECT_EQ(label->CharacterCount(), 4);
    EXPECT_EQ(label->MissingGlyphs(), "");
    label->SetText("<sprite name=Nothing>");
    EXPECT_EQ(label->MissingGlyphs(), "<Nothing>");
}

TEST_F(CanvasDrawing, OpacitiesMultiplyAndMasksCut) {
    Show(
        R"({"rect": {"pin": "left-stretch", "width": 300}, "components": {"RectMask": {}, "CanvasGroup": {"alpha": 0.5}},
             "children": [{"rect": {"size": [2000, 0]}, "components": {"Image": {"rendererAlpha": 0.5}}}]},
            {"rect": {"pin": "top-stretch", "height": 100}, "components": {"Image": {"color": "#FF0000", "additive": true}}})");
    // White at 0.5 * 0.5 gives 0.25, and the mask cuts between columns 299 and 300. In the top
    // strip, additive red brings 0.25 up to the limit of 1 and leaves the other channels alone.
    EXPECT_TRUE(Shows(299, 500, Vector3(0.25f)));
    EXPECT_TRUE(Shows(300, 500, Vector3(0)));
    EXPECT_TRUE(Shows(100, 950, {1, 0.25f, 0.25f}));
}

TEST_F(CanvasDrawing, SlicingKeepsBordersSharpAndUpright) {
    AddContent("pictures/Box.svg", R"(<svg width="30" height="30" data-border="10 10 10 10">
        <rect width="30" height="30" fill="#0000FF"/><rect width="8" height="8" fill="#FF0000"/></svg>)");
    Show(R"({"components": {"Image": {"sprite": "Box", "borderScale": 10}}})");
    // The border of 10 is shown at 100 pixels, so the red square of 8 in the upper left corner
    // covers 80: columns 0 to 79 and rows 920 to 999.
    EXPECT_TRUE(Shows(79, 920, {1, 0, 0}));
    EXPECT_TRUE(Shows(80, 920, {0, 0, 1}));
    EXPECT_TRUE(Shows(79, 919, {0, 0, 1}));
}

TEST_F(CanvasDrawing, RoundFillsGoClockwiseFromTheTop) {
    Show(R"({"components": {"Image": {"fill": "CLOCKWISE", "fillAmount": 0.4}}})");
    // 0.4 of a turn is 144 degrees. The points lie at about 45, 117, 173 and 359 degrees clockwise
    // from the top, so the first two are filled.
    EXPECT_TRUE(Shows(990, 990, Vector3(1)));
    EXPECT_TRUE(Shows(900, 300, Vector3(1)));
    EXPECT_TRUE(Shows(550, 100, Vector3(0)));
    EXPECT_TRUE(Shows(490, 900, Vector3(0)));
}

TEST_F(CanvasDrawing, HidingCharactersLeavesTheOthersInPlace) {
    Show(R"({"components": {"Label": {"text": "HHHH", "size": 200}}})");
    EXPECT_GT(RightEdge(), 650);
    _canvas->GetComponentInChildren<Label>()->SetMaxVisibleCharacters(2);
    Redraw();
    // The second letter ends just left of the middle, as in the full word; two letters centred
    // afresh would reach well past it.
    EXPECT_NEAR(RightEdge(), 485, 15);
}
