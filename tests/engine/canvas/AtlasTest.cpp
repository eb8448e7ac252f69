#include "engine/canvas/drawing/Atlas.h"
#include "CanvasKit.h"
#include "engine/canvas/Sprite.h"
#include "engine/core/Lasting.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Window.h"

namespace {

constexpr float DISC_SIDE = 256;

/// A picture that is drawn afresh for each size, and an atlas on a window.
class SpriteSizes : public testing::Test {
protected:
    SpriteSizes() {
        AddContent("pictures/Disc.svg", R"(<svg width="256" height="256"><circle cx="128" cy="128" r="120"/></svg>)");
        disc = Resources::Load<Sprite>("Disc");
    }

    /// The side of the patch for a request, and whether it was made for it.
    std::pair<int, bool> Ask(float side, float leastSide) {
        const int before = atlas.PatchCount();
        const Patch patch = atlas.SpritePatch(*disc, side / DISC_SIDE, leastSide / DISC_SIDE);
        return {std::max(patch.size.x, patch.size.y), atlas.PatchCount() > before};
    }

    Window window{{.size = {1000, 1000}, .isOffscreen = true}};
    Atlas atlas;
    Ref<Sprite> disc;
};

} // namespace

TEST_F(SpriteSizes, AnImageThatShrinksAsItAppearsIsDrawnFromAFewPictures) {
    // Like the aim's reticle: a third of a second from three times its size to its own, where it rests.
    const auto canvas = MakeCanvas(R"({"name": "Sight", "rect": {"anchor": "centre", "size": [224, 224]},
        "components": {"Image": {"sprite": "Disc"}}})");
    Transform& sight = canvas->Find("Sight")->GetTransform();
    const Atlas& shown = Lasting<Atlas>();
    constexpr int FRAMES = 20;
    for (int frame = 0; frame <= FRAMES + 6; ++frame) {
        sight.SetLocalScale(Vector3(Math::Lerp(3, 1, static_cast<float>(frame) / FRAMES)));
        RunFrames();
        FrameRenderer::DrawFrame();
    }
    EXPECT_LE(shown.PatchCount(), 3);

    // At rest it has a picture of its own size.
    const int drawn = shown.PatchCount();
    const Patch patch = Lasting<Atlas>().SpritePatch(*disc, 224 / DISC_SIDE, 224 / DISC_SIDE);
    EXPECT_EQ(patch.size, Vector2Int(224));
    EXPECT_EQ(shown.PatchCount(), drawn);
}

TEST_F(SpriteSizes, StillPicturesAreDrawnAtTheirSize) {
    // A screen that shows the sprite at three sizes at once, and later another at a fourth.
    for (const float side : {100, 150, 220}) {
        EXPECT_EQ(Ask(side, side), std::pair(static_cast<int>(side), true));
    }
    RunFrames(30);
    EXPECT_EQ(Ask(180, 180), std::pair(180, true));
    RunFrames();
    for (const float side : {100, 150, 180, 220}) {
        EXPECT_EQ(Ask(side, side), std::pair(static_cast<int>(side), false));
    }
}

TEST_F(SpriteSizes, AMovingPictureIsNeverMagnifiedNorShrunkMoreThanByHalf) {
    // The sizes that an animation asks for are rounded up a step; the least are what it needs.
    const std::pair<float, float> requests[] = {{362, 300}, {512, 400}, {362, 290}, {256, 230}, {181, 150},
                                                {128, 100}, {256, 240}, {362, 340}, {181, 170}, {128, 120}};
    for (const auto& [side, least] : requests) {
        RunFrames();
        const auto [shown, isNew] = Ask(side, least);
        EXPECT_GE(shown, least) << side;
        EXPECT_LE(shown, 2 * least) << side;
    }
}

TEST_F(SpriteSizes, AnimationsThatComeToRestGetTheirOwnSize) {
    // An animation that is stepped less often than frames are drawn holds some sizes for two frames, which may fall
    // on scales at which sprites are exact.
    for (const float side : {300, 280, 280, 260, 240, 240}) {
        RunFrames();
        EXPECT_EQ(Ask(side, side), std::pair(300, side == 300)) << side;
    }
    // At rest it borrows the larger picture for a few frames more, and then has its own.
    int framesAtRest = 1;
    for (; framesAtRest < 10; ++framesAtRest) {
        RunFrames();
        if (Ask(230, 230) == std::pair(230, true)) {
            break;
        }
    }
    EXPECT_GT(framesAtRest, 2);
    EXPECT_LT(framesAtRest, 10);
}

TEST_F(SpriteSizes, PagesThatAreNotDrawnFromForAWhileAreGivenBack) {
    // A small picture shares a page; a large one has a page of its own.
    atlas.Tidy();
    const Patch small = atlas.SpritePatch(*disc, 100 / DISC_SIDE, 100 / DISC_SIDE);
    const std::int64_t sharedPixels = atlas.PixelCount();
    EXPECT_EQ(Ask(1000, 1000), std::pair(1000, true));
    EXPECT_GT(atlas.PixelCount(), sharedPixels);

    // Only the small one goes on being drawn, for a few seconds of frames.
    const int patches = atlas.PatchCount();
    for (int frame = 0; frame < 200; ++frame) {
        RunFrames();
        atlas.Tidy();
        const Patch shown = atlas.SpritePatch(*disc, 100 / DISC_SIDE, 100 / DISC_SIDE);
        ASSERT_EQ(shown.page, small.page) << frame;
        ASSERT_EQ(shown.uv, small.uv) << frame;
    }
    EXPECT_EQ(atlas.PatchCount(), patches);
    EXPECT_EQ(atlas.PixelCount(), sharedPixels);

    // Shown again, the large one is drawn anew.
    EXPECT_EQ(Ask(1000, 1000), std::pair(1000, true));
    EXPECT_GT(atlas.PixelCount(), sharedPixels);
}

TEST(AtlasPages, APictureShownAgainAfterItsPageWentIsDrawnAnew) {
    Window window{{.size = {1000, 1000}, .isOffscreen = true}};
    AddContent("pictures/Red.svg",
               R"(<svg width="900" height="900"><rect width="900" height="900" fill="#FF0000"/></svg>)");
    const auto canvas = MakeCanvas(R"({"components": {"Image": {"color": "#000000"}}},
        {"name": "Picture", "rect": {"size": [900, 900]}, "components": {"Image": {"sprite": "Red"}}},
        {"rect": {"pin": "top-stretch", "height": 40}, "components": {"Label": {"text": "HUD", "size": 30}}})");
    const Atlas& atlas = Lasting<Atlas>();
    const auto draw = [] {
        RunFrames();
        FrameRenderer::DrawFrame();
    };
    draw();
    const std::int64_t shown = atlas.PixelCount();

    SceneObject* picture = canvas->Find("Picture");
    picture->SetActive(false);
    for (int frame = 0; frame < 200; ++frame) {
        draw();
    }
    // The text is still drawn, from a page that stays.
    EXPECT_GT(atlas.PixelCount(), 0);
    EXPECT_LT(atlas.PixelCount(), shown);

    picture->SetActive(true);
    draw();
    EXPECT_EQ(atlas.PixelCount(), shown);
    const Bitmap screen = FrameRenderer::ReadPixels();
    EXPECT_TRUE(IsNear(Vector3(screen.At(500, 500).ToVector()), {1, 0, 0}, 0.02f));
}
