/*
 * Lays out JSON canvases of 1000 by 1000 for a frame and compares the resulting screen rectangles,
 * given as x, y, width and height from the bottom left.
 */
#include "CanvasKit.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/ScreenSpace.h"

namespace {

Rect Placed(const SceneObject* canvas, std::string_view path) {
    return ScreenSpace::ScreenRect(RectAt(canvas, path));
}

} // namespace

TEST(Layout, RowSharesSpareRoomAndSkipsInactiveAndIgnoredChildren) {
    const auto canvas = MakeCanvas(R"({"name": "Row",
        "components": {"HorizontalLayout": {"spacing": 10, "padding": 20, "align": "top"}}, "children": [
        {"name": "A", "rect": {"anchor": "centre", "size": [100, 50]}},
        {"name": "Back", "components": {"LayoutItem": {"ignored": true}}},
        {"name": "B", "rect": {"pin": "top-right", "size": [0, 80]}, "components": {"LayoutItem": {"flex": 1}}}]})");
    RunFrames();
    EXPECT_EQ(Placed(canvas, "Row/A"), (Rect{20, 930, 100, 50}));
    // B starts at 20 + 100 + 10 = 130 and takes all the spare width, 1000 - 40 - 100 - 10 = 850.
    // Its top is 20 below the canvas's, so y is 1000 - 20 - 80 = 900.
    EXPECT_EQ(Placed(canvas, "Row/B"), (Rect{130, 900, 850, 80}));
    EXPECT_EQ(Placed(canvas, "Row/Back"), (Rect{0, 0, 1000, 1000}));

    canvas->Find("Row/B")->SetActive(false);
    RunFrames();
    // With nothing left to flex, A is centred: (1000 - 100) / 2 = 450.
    EXPECT_EQ(Placed(canvas, "Row/A").x, 450);
}

TEST(Layout, GridWrapsWithNegativeSpacing) {
    const auto canvas = MakeCanvas(R"({"name": "Grid", "rect": {"pin": "top-stretch"},
        "components": {"GridLayout": {"cellSize": [510, 100], "spacing": [-20, 10]}, "ContentFitter": {"height": true}},
        "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}]})");
    RunFrames();
    // Columns step by 510 - 20 = 490, so two fill the width exactly and C wraps. Two rows and
    // their gap make 210.
    EXPECT_EQ(Placed(canvas, "Grid/B"), (Rect{490, 900, 510, 100}));
    EXPECT_EQ(Placed(canvas, "Grid/C"), (Rect{0, 790, 510, 100}));
    EXPECT_EQ(RectAt(canvas, "Grid").Height(), 210);
}

TEST(Layout, WrappedLabelsGrowTheirColumnWithinOneFrame) {
    const auto canvas = MakeCanvas(R"({"name": "Column", "rect": {"pin": "top", "size": [200, 0]},
        "components": {"VerticalLayout": {"stretch": true}, "ContentFitter": {"height": true}}, "children": [
        {"name": "Text", "rect": {"anchor": "centre", "size": [900, 10]},
         "components": {"Label": {"text": "Harbour harbour", "size": 50}, "ContentFitter": {"height": true}}}]})");
    RunFrames();
    // The column's 200 units break the text into two lines of 55 each, at its full font size.
    EXPECT_FLOAT_EQ(RectAt(canvas, "Column").Height(), 110);
    EXPECT_EQ(canvas->GetComponentInChildren<Label>()->ShownFontSize(), 50);
}
