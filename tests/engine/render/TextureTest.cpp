/*
 * Checks what a texture knows, holds in memory and keeps on the graphics card over its life.
 * Pictures are written as files into the content folder, loaded as resources, bound while an
 * offscreen window exists and then released. HeldBytes and IsUploaded tell the two kinds of
 * storage apart, and comparing pixels shows that a released picture can be read from its file
 * again, while one made from pixels has to keep them.
 */
#include "engine/render/Texture.h"

#include "engine/render/Window.h"
#include "engine/resources/ContentFolder.h"
#include "support/TestKit.h"

TEST(Texture, AnSvgGivesItsSizeAndBorder) {
    // Four different border numbers show which place belongs to which side: the second is the top
    // and the fourth the bottom.
    AddContent("pictures/Frame.svg", R"(<svg width="120" height="80" data-border="1 2 3 4"/>)");
    const Ref<Texture> frame = Resources::Load<Texture>("Frame");

    EXPECT_EQ(frame->Size(), Vector2Int(120, 80));
    EXPECT_EQ(frame->GetBorder().top, 2);
    EXPECT_EQ(frame->GetBorder().bottom, 4);
}

TEST(Texture, PixelsSurviveAPngFile) {
    const std::array pixels{Colors::RED, Colors::GREEN, Colors::BLUE, Colors::CLEAR};
    const auto original = Texture::FromPixels({2, 2}, pixels);
    ASSERT_TRUE(original->Pixels().SavePng(TestFolder() / "a.png"));

    EXPECT_EQ(Texture::FromEncoded(ContentFolder::ReadBytes(TestFolder() / "a.png"))->Pixels().bytes,
              original->Pixels().bytes);
    EXPECT_FALSE(Texture::FromEncoded("no picture"));
}

TEST(Texture, EveryPictureGivesTheSizeOfItsWholeFile) {
    std::size_t pngs = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ContentFolder::Root() / "pictures")) {
        const std::filesystem::path& file = entry.path();
        if (file.extension() == ".png" || file.extension() == ".jpg") {
            pngs += file.extension() == ".png" ? 1 : 0;
            // EncodedSize works from the encoded bytes, so this compares two ways to the size of a
            // picture.
            EXPECT_EQ(Texture::FromFile(file)->Size(), Bitmap::EncodedSize(ContentFolder::ReadBytes(file))) << file;
        }
    }
    // Guards against a walk that finds no pictures, in which case the loop would pass without
    // checking one.
    EXPECT_GT(pngs, 50u);
}

TEST(Texture, DamagedFilesAreNamed) {
    // The cases are an empty file, a bare PNG signature, an SVG with an unclosed element, one
    // without a size and one whose border has one number in place of four.
    const std::map<std::string, std::string> files{{"Empty.png", ""},
                                                   {"Cut.png", "\x89PNG\r\n\x1a\n"},
                                                   {"Open.svg", R"(<svg width="8" height="8"><g>)"},
                                                   {"Sizeless.svg", "<svg/>"},
                                                   {"Border.svg", R"(<svg width="8" height="8" data-border="1"/>)"}};
    for (const auto& [file, bytes] : files) {
        AddContent("pictures/" + file, bytes);
        LogCapture log;
        // Resources are asked for without the extension, so "Cut.png" is loaded as "Cut", while
        // the error must name the file in full.
        EXPECT_FALSE(Resources::Load<Texture>(file.substr(0, file.find('.')))) << file;
        EXPECT_TRUE(log.TookError(file));
    }
}

TEST(Texture, APictureFileIsReadOnlyWhenNeededAndNotKeptOnceOnTheGraphicsCard) {
    std::vector<Color> pixels(64 * 32, Colors::RED);
    // One pixel of another colour makes a flipped or shifted picture differ from the right one.
    pixels.front() = Colors::BLUE;
    const auto original = Texture::FromPixels({64, 32}, pixels);
    ASSERT_TRUE(original->Pixels().SavePng(TestFolder() / "wide.png"));
    AddContent("pictures/Test/Wide.png", ContentFolder::ReadBytes(TestFolder() / "wide.png"));

    const Ref<Texture> texture = Resources::Load<Texture>("Test/Wide");
    // The size is known while no pixels are held, so asking for it must not leave a decoded
    // picture in memory.
    EXPECT_EQ(texture->Size(), Vector2Int(64, 32));
    EXPECT_EQ(texture->HeldBytes(), 0);
    {
        // The window lives in a block of its own, so the pixels below are asked for after it is
        // gone.
        const Window window({.size = {16, 16}, .isOffscreen = true});
        texture->Bind();
        EXPECT_EQ(texture->HeldBytes(), 0);
    }
    // Asked for its pixels, as for the window's icon, it reads them from the file.
    EXPECT_EQ(texture->Pixels().bytes, original->Pixels().bytes);
}

TEST(Texture, TheGraphicsCardForgetsAllButWhatIsKeptAndCanBeReadAgain) {
    const std::array pixels{Colors::RED, Colors::GREEN, Colors::BLUE, Colors::CLEAR};
    ASSERT_TRUE(Texture::FromPixels({2, 2}, pixels)->Pixels().SavePng(TestFolder() / "small.png"));
    AddContent("pictures/Test/Idle.png", ContentFolder::ReadBytes(TestFolder() / "small.png"));
    AddContent("pictures/Test/Kept.png", ContentFolder::ReadBytes(TestFolder() / "small.png"));
    AddContent("pictures/Test/Vector.svg", R"(<svg width="8" height="8"><rect width="8" height="8"/></svg>)");
    const Ref<Texture> idle = Resources::Load<Texture>("Test/Idle");
    const Ref<Texture> kept = Resources::Load<Texture>("Test/Kept");
    const Ref<Texture> vector = Resources::Load<Texture>("Test/Vector");
    // This texture has no file behind it, unlike the three loaded above, so releasing must treat
    // it differently.
    const auto made = Texture::FromPixels({2, 2}, pixels);

    const Window window({.size = {16, 16}, .isOffscreen = true});
    for (const Texture* texture : {idle.Get(), kept.Get(), vector.Get(), made.get()}) {
        texture->Bind();
    }
    const std::array keep{kept.Get()};
    // Idle and vector are left out of the list and have files to come back from; kept is spared by
    // the list and made by having no other source.
    Texture::ReleaseAllBut(keep);
    EXPECT_TRUE(kept->IsUploaded());
    EXPECT_TRUE(made->IsUploaded()) << "its pixels exist nowhere else";
    EXPECT_FALSE(idle->IsUploaded());
    EXPECT_FALSE(vector->IsUploaded());

    // Binding is enough to bring a released texture back, and the pixels read for it are not held
    // afterwards.
    idle->Bind();
    vector->Bind();
    EXPECT_TRUE(idle->IsUploaded());
    EXPECT_TRUE(vector->IsUploaded());
    EXPECT_EQ(idle->HeldBytes(), 0);
}

TEST(Texture, PixelsDecodedFromAFileAreLetGoWithTheGraphicsCardsCopies) {
    const std::array pixels{Colors::RED, Colors::GREEN, Colors::BLUE, Colors::CLEAR};
    const auto made = Texture::FromPixels({2, 2}, pixels);
    ASSERT_TRUE(made->Pixels().SavePng(TestFolder() / "decoded.png"));
    AddContent("pictures/Test/Decoded.png", ContentFolder::ReadBytes(TestFolder() / "decoded.png"));
    const Ref<Texture> decoded = Resources::Load<Texture>("Test/Decoded");

    // As the interface's atlas asks for a picture's pixels to draw it at the size it is shown.
    EXPECT_EQ(decoded->Pixels().bytes, made->Pixels().bytes);
    EXPECT_GT(decoded->HeldBytes(), 0);
    // An empty list spares no texture by name, so the decoded pixels go even though no window was
    // ever opened here.
    Texture::ReleaseAllBut({});
    EXPECT_EQ(decoded->HeldBytes(), 0);
    EXPECT_EQ(made->Pixels().bytes.size(), pixels.size() * Bitmap::CHANNELS) << "its pixels exist nowhere else";
    // Asking again decodes the file a second time and must give the same pixels.
    EXPECT_EQ(decoded->Pixels().bytes, made->Pixels().bytes);
}
