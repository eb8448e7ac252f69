/*
 * Checks how rectangles are placed from content fields and from code, and how a canvas shown by a
 * camera fits the window. Positions are read back as screen rectangles, world corners or anchored
 * positions, so the conversions between these are tested together with the layout.
 */
#include "CanvasKit.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/render/Camera.h"

TEST(RectTransform, ContentFieldsPlaceIt) {
    // An expected Rect is x, y, width, height from the bottom left. Margins run left, top, right,
    // bottom: 1000 - 10 - 30 = 960 wide. An anchor leaves the pivot in the centre, so x is 900 -
    // 40 = 860; a pin moves the pivot too, so x is 900 - 80 = 820.
    const std::pair<std::string_view, Rect> cases[] = {
        {R"({})", {0, 0, 1000, 1000}},
        {R"({"margins": [10, 20, 30, 40]})", {10, 40, 960, 940}},
        {R"({"anchor": "bottom-right", "at": [-100, 50], "size": [80, 40]})", {860, 30, 80, 40}},
        {R"({"pin": "bottom-right", "at": [-100, 50], "size": [80, 40]})", {820, 50, 80, 40}},
        {R"({"pin": "top-stretch", "height": 100, "margins": 32})", {32, 900, 936, 100}},
        {R"({"anchor": [0.25, 0.5], "size": [100, 100]})", {200, 450, 100, 100}},
    };
    for (const auto& [fields, expected] : cases) {
        const auto canvas = MakeCanvas(fmt::format(R"({{"name": "A", "rect": {}}})", fields));
        EXPECT_EQ(ScreenSpace::ScreenRect(RectAt(canvas, "A")), expected) << fields;
        const auto copy = Instantiate(RectAt(canvas, "A"), canvas);
        EXPECT_EQ(ScreenSpace::ScreenRect(*copy), expected) << fields;
    }
}

TEST(RectTransform, WritesReachInactiveDescendantsAtOnce) {
    const auto canvas = MakeCanvas(R"({"name": "A", "active": false, "children": [
        {"name": "B", "rect": {"margins": 10}, "children": [{"name": "C", "rect": {"pin": "right", "size": [5, 5]}}]}]})");
    // A now spans x 100 to 400 and B 110 to 390, which is where C's right edge must be. No frame
    // runs before the reads.
    RectAt(canvas, "A").SetInsetFromEdge(eEdge::LEFT, 100, 300);
    EXPECT_EQ(RectAt(canvas, "A/B").Width(), 280);
    EXPECT_TRUE(IsNear(RectAt(canvas, "A/B/C").WorldCorners()[2], {390, 502.5f, 0}));
}

TEST(RectTransform, AnchorsMoveItAndPositionsStayConsistent) {
    const auto canvas = MakeCanvas(R"({"name": "A", "rect": {"anchor": "centre", "at": [10, 0], "size": [50, 50]}})");
    RectTransform& rect = RectAt(canvas, "A");
    // The anchored position of 10, 0 is kept and now counts from the corner at 1000, 1000, so the
    // world position moves.
    rect.SetAnchors({1, 1}, {1, 1});
    EXPECT_TRUE(IsNear(rect.Position(), {1010, 1000, 0}));
    rect.SetPosition({900, 800, 0});
    EXPECT_TRUE(IsNear(rect.AnchoredPosition(), {-100, -200}));
}

TEST(Canvas, FillsItsCameraAndFollowsTheWindow) {
    const auto root = MakeObject(R"({"children": [
        {"name": "Eye", "position": [5, 100, 0], "rotation": [10, 30, 0], "components": {"Camera": {}}},
        {"name": "Canvas", "rect": {}, "components": {"Canvas": {"mode": "CAMERA", "camera": "../Eye"}}}]})");
    const RectTransform& rect = RectAt(root, "Canvas");
    EXPECT_TRUE(IsNear(rect.Size(), {2560, 1440}));

    Display::SetSize({1280, 960});
    // The canvas takes the new size during a frame. Its width stays 2560, two units a pixel, so
    // the height becomes 960 * 2 = 1920.
    RunFrames();
    EXPECT_TRUE(IsNear(rect.Size(), {2560, 1920}));
    const Ref<Camera> camera = root->GetComponentInChildren<Camera>();
    EXPECT_TRUE(IsNear(ScreenSpace::WorldToScreen(camera, rect.WorldCorners()[2]), {1280, 960}, 0.05f));
    // 320 pixels right of the centre make 640 units.
    EXPECT_TRUE(IsNear(*ScreenSpace::ScreenToLocal(rect, {960, 480}), {640, 0}, 0.05f));
    EXPECT_TRUE(IsNear(*ScreenSpace::ScreenToLocal(rect, {960, 480}, camera), {640, 0}, 0.05f));
}
