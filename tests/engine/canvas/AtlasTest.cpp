#include "engine/canvas/drawing/Atlas.h"
#include "CanvasKit.h"
#include "engine/canvas/Sprite.h"
#include "engine/core/Lasting.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Window.h"
#include "engine/render/gl/GlObject.h"
#include "engine/resources/ContentFolder.h"

#include <GLES3/gl3.h>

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

TEST_F(SpriteSizes, PicturesStillShownFromPagesThatAreMostlyNotGatherOnFewerPages) {
    // Two large pictures of a screen fill a page each. A small one lies beside the first, like the interface of a run;
    // another is too large to go beside either and gets a third page. All come in one frame, as a still layout does.
    RunFrames(30);
    atlas.Tidy();
    const Patch small = atlas.SpritePatch(*disc, 100 / DISC_SIDE, 100 / DISC_SIDE);
    const Patch first = atlas.SpritePatch(*disc, 766 / DISC_SIDE, 766 / DISC_SIDE);
    const Patch second = atlas.SpritePatch(*disc, 765 / DISC_SIDE, 765 / DISC_SIDE);
    const Patch medium = atlas.SpritePatch(*disc, 260 / DISC_SIDE, 260 / DISC_SIDE);
    ASSERT_EQ(small.page, first.page);
    ASSERT_NE(second.page, first.page);
    ASSERT_NE(medium.page, first.page);
    ASSERT_NE(medium.page, second.page);

    // The screen is left; the small and the medium picture go on being drawn, for two whiles.
    for (int frame = 0; frame < 300; ++frame) {
        RunFrames();
        atlas.Tidy();
        atlas.SpritePatch(*disc, 100 / DISC_SIDE, 100 / DISC_SIDE);
        atlas.SpritePatch(*disc, 260 / DISC_SIDE, 260 / DISC_SIDE);
    }
    const Patch smallLater = atlas.SpritePatch(*disc, 100 / DISC_SIDE, 100 / DISC_SIDE);
    const Patch mediumLater = atlas.SpritePatch(*disc, 260 / DISC_SIDE, 260 / DISC_SIDE);
    EXPECT_EQ(smallLater.page, mediumLater.page);
    EXPECT_EQ(smallLater.size, small.size);
    EXPECT_EQ(atlas.PixelCount(), std::int64_t{1024} * 1024);
}

TEST_F(SpriteSizes, PicturesAskedForWhileGatheringAreDrawnAfterwardsWhereTheyWouldHaveGone) {
    // An SVG is drawn beside the others; a picture from a file, which is decoded into its own cache, is not.
    AddContent("pictures/Square.svg", R"(<svg width="64" height="64"><rect width="64" height="64"/></svg>)");
    const Ref<Sprite> square = Resources::Load<Sprite>("Square");
    ASSERT_TRUE(Bitmap::Blank({30, 20}).SavePng(TestFolder() / "Blank.png"));
    AddContent("pictures/Blank.png", ContentFolder::ReadBytes(TestFolder() / "Blank.png"));
    const Ref<Sprite> blank = Resources::Load<Sprite>("Blank");
    const auto askAll = [&](Atlas& asked) {
        return std::array{asked.SpritePatch(*disc, 100 / DISC_SIDE, 100 / DISC_SIDE), asked.SpritePatch(*blank, 1, 1),
                          asked.SpritePatch(*square, 2, 2), asked.SpritePatch(*disc, 40 / DISC_SIDE, 40 / DISC_SIDE)};
    };
    RunFrames(30);
    Atlas atOnce;
    const auto drawnAtOnce = askAll(atOnce);

    atlas.Gather();
    for (const Patch& plain : askAll(atlas)) {
        EXPECT_EQ(plain.page, 0u);
    }
    EXPECT_TRUE(atlas.DrawGathered());
    const auto gathered = askAll(atlas);
    for (std::size_t i = 0; i < gathered.size(); ++i) {
        EXPECT_NE(gathered[i].page, 0u) << i;
        EXPECT_EQ(gathered[i].size, drawnAtOnce[i].size) << i;
        EXPECT_EQ(gathered[i].uv, drawnAtOnce[i].uv) << i;
    }
    EXPECT_EQ(atlas.PatchCount(), 4);
    EXPECT_FALSE(atlas.DrawGathered());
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

namespace {

using Pixel = std::array<std::uint8_t, Bitmap::CHANNELS>;

/// The pixels of a patch and of the rim of one pixel around it, as its page holds them.
Bitmap ReadPatchWithRim(const Patch& patch) {
    const GlObject framebuffer(GlObject::eKind::FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, patch.page, 0);
    const Vector2 pageSize = Vector2(patch.size) / patch.uv.Size();
    const Vector2Int corner = glm::round(patch.uv.Min() * pageSize);
    Bitmap read = Bitmap::Blank(patch.size + 2);
    glReadPixels(corner.x - 1, corner.y - 1, read.size.x, read.size.y, GL_RGBA, GL_UNSIGNED_BYTE, read.bytes.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return read;
}

Pixel PixelAt(const Bitmap& bitmap, int x, int y) {
    Pixel pixel{};
    std::memcpy(pixel.data(), &bitmap.bytes[(y * bitmap.size.x + x) * Bitmap::CHANNELS], pixel.size());
    return pixel;
}

Pixel Premultiplied(Pixel pixel) {
    for (int channel = 0; channel < 3; ++channel) {
        pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
    }
    return pixel;
}

} // namespace

TEST(AtlasPages, APictureIsKeptPremultipliedWithItsEdgesRepeatedAroundIt) {
    Window window{{.size = {200, 200}, .isOffscreen = true}};
    // Opaque, half seen, almost gone and unseen pixels, in rows from the bottom.
    const std::vector<Pixel> pixels{{200, 100, 50, 255}, {255, 255, 255, 128}, {90, 180, 30, 3},
                                    {10, 20, 30, 0},     {0, 0, 0, 255},       {255, 0, 128, 64}};
    Bitmap picture = Bitmap::Blank({3, 2});
    std::memcpy(picture.bytes.data(), pixels.data(), picture.bytes.size());
    ASSERT_TRUE(picture.SavePng(TestFolder() / "Mixed.png"));
    AddContent("pictures/Mixed.png", ContentFolder::ReadBytes(TestFolder() / "Mixed.png"));
    const Ref<Sprite> sprite = Resources::Load<Sprite>("Mixed");
    ASSERT_TRUE(sprite);

    Atlas atlas;
    const Patch patch = atlas.SpritePatch(*sprite, 1, 1);
    ASSERT_EQ(patch.size, Vector2Int(3, 2));
    const Bitmap held = ReadPatchWithRim(patch);
    for (int y = -1; y <= 2; ++y) {
        for (int x = -1; x <= 3; ++x) {
            const Pixel edge = pixels[std::clamp(y, 0, 1) * 3 + std::clamp(x, 0, 2)];
            EXPECT_EQ(PixelAt(held, x + 1, y + 1), Premultiplied(edge)) << "at " << x << ", " << y;
        }
    }
}
