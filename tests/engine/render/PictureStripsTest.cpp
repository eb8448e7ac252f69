/*
 * Checks that reading a picture a few rows at a time gives the same bytes as decoding it whole,
 * and how damaged pictures are met at each stage. ReadInStrips opens a reader and asks for strips
 * until no rows are left; the tests compare its bitmap with Bitmap::Decode, or hand the reader and
 * the texture loader bytes that were cut short.
 */
#include "engine/render/PictureStrips.h"

#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "engine/resources/ContentFolder.h"
#include "support/TestKit.h"

namespace {

/// All the strips, stacked again into one bitmap.
Bitmap ReadInStrips(std::string_view bytes, int rows) {
    const std::unique_ptr<PictureStrips> strips = PictureStrips::Open(bytes);
    if (strips == nullptr) {
        return {};
    }
    Bitmap whole = Bitmap::Blank(strips->Size());
    const std::size_t rowBytes = static_cast<std::size_t>(whole.size.x) * Bitmap::CHANNELS;
    while (strips->RowsLeft() > 0) {
        const int top = whole.size.y - strips->RowsLeft();
        const Bitmap strip = strips->Next(rows);
        // Strips arrive from the top of the picture but are placed from the end of the bytes. With
        // 5 rows read 2 at a time they start at rows 3, 1 and 0; using the strip's own height puts
        // the shorter last one at 0.
        std::ranges::copy(strip.bytes, whole.bytes.begin() + (whole.size.y - top - strip.size.y) * rowBytes);
    }
    return whole;
}

} // namespace

TEST(PictureStrips, GiveThePixelsOfTheWholePictureWhateverItsKindAndTheStripsLength) {
    std::vector<Color> pixels;
    for (int i = 0; i < 7 * 5; ++i) {
        // The channels change with different periods, alpha included, so a swapped row, column or
        // channel shows in the comparison.
        pixels.push_back(Color(i / 35.0f, 1 - i / 35.0f, (i % 3) / 2.0f, (i % 4) / 3.0f));
    }
    ASSERT_TRUE(Texture::FromPixels({7, 5}, pixels)->Pixels().SavePng(TestFolder() / "made.png"));
    const std::vector<std::filesystem::path> files{TestFolder() / "made.png",
                                                   ContentFolder::Root() / "pictures/Textures/HarbourGlow.png",
                                                   ContentFolder::Root() / "pictures/Weapons/Locked/Smg4.png",
                                                   ContentFolder::Root() / "pictures/Textures/HeadquartersView.jpg"};
    for (const std::filesystem::path& file : files) {
        const std::string bytes = ContentFolder::ReadBytes(file);
        const Bitmap decoded = Bitmap::Decode(bytes);
        // 64 is more than the 5 rows of the made picture, so that one comes in a single strip.
        for (const int rows : {1, 2, 64}) {
            const Bitmap stacked = ReadInStrips(bytes, rows);
            EXPECT_EQ(stacked.size, decoded.size) << file << " " << rows;
            EXPECT_TRUE(stacked.bytes == decoded.bytes) << file << " " << rows;
        }
    }
}

TEST(PictureStrips, OpenOnlyAPngOrJpegAndCallADamagedPngSo) {
    ASSERT_TRUE(Texture::FromColor(Colors::RED)->Pixels().SavePng(TestFolder() / "red.png"));
    const std::string png = ContentFolder::ReadBytes(TestFolder() / "red.png");
    EXPECT_EQ(PictureStrips::Open(""), nullptr);
    EXPECT_EQ(PictureStrips::Open("no picture at all"), nullptr);
    EXPECT_EQ(PictureStrips::Open("\xFF\xD8 no picture either"), nullptr);
    // Twenty bytes end inside the PNG's header chunk, before the height, so there is no size to
    // open with.
    EXPECT_EQ(PictureStrips::Open(png.substr(0, 20)), nullptr);

    // The closing chunk of a PNG takes 12 bytes, so cutting 20 also damages the chunk before it.
    // The header is whole, which is why Open succeeds and the damage shows at Next.
    const std::unique_ptr<PictureStrips> cut = PictureStrips::Open(png.substr(0, png.size() - 20));
    ASSERT_NE(cut, nullptr);
    EXPECT_THROW(cut->Next(1), ContentError);
}

TEST(PictureStrips, ADamagedPictureIsDrawnAsOneClearPixelWithAnErrorThatNamesIt) {
    ASSERT_TRUE(Texture::FromColor(Colors::RED)->Pixels().SavePng(TestFolder() / "red.png"));
    const std::string png = ContentFolder::ReadBytes(TestFolder() / "red.png");
    AddContent("pictures/Test/Cut.png", png.substr(0, png.size() - 20));
    const Ref<Texture> texture = Resources::Load<Texture>("Test/Cut");
    ASSERT_TRUE(texture);
    const Window window({.size = {16, 16}, .isOffscreen = true});
    // The capture starts after the load, so the error it takes comes from Bind, where the pixels
    // are first needed.
    LogCapture log;
    texture->Bind();
    EXPECT_TRUE(log.TookError("Cut"));
    EXPECT_TRUE(texture->IsUploaded());
}
