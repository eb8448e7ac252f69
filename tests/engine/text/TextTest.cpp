/*
 * Checks text on its way from bytes to pixels: upper-casing, tags, line breaking and shrinking,
 * then which font serves a character and how it is drawn. Layout tests shape a string first and
 * hand the ShapedText to TextLayout::Make, whose lines are ranges of character indices. The last
 * two font tests call Font::UseFiles before asking for a font, because the font files are state
 * behind static calls.
 */
#include "engine/core/Strings.h"
#include "engine/text/Font.h"
#include "engine/text/RichText.h"
#include "engine/text/ShapedText.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Unicode.h"
#include "support/TestKit.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

/// The lines of a plain text, joined by '|', in a box that is `width` font sizes wide.
std::string Wrapped(std::string_view text, float width) {
    constexpr float SIZE = 100;
    const ShapedText shaped(text, {});
    // Line bounds count characters, not bytes, so the UTF-8 text is widened before it is cut. This
    // fits plain text; tags would shift the indices.
    const std::u32string characters = Strings::ToUtf32(text);
    std::vector<std::string> lines;
    for (const auto& line : TextLayout::Make(shaped, {{width * SIZE, 0}, SIZE, 1, true, false}).lines) {
        lines.push_back(Strings::FromUtf32(characters.substr(line.begin, line.end - line.begin)));
    }
    return fmt::format("{}", fmt::join(lines, "|"));
}

} // namespace

TEST(Unicode, UpperCasesByLanguageAndSurvivesBadBytes) {
    EXPECT_EQ(Unicode::ToUpper("straße, ёж, ığdir 日本 😀"), "STRASSE, ЁЖ, IĞDIR 日本 😀");
    // The casing switch is shared state, so it is turned off again before the next check.
    Unicode::UseTurkishCasing(true);
    EXPECT_EQ(Unicode::ToUpper("ığdir"), "IĞDİR");
    Unicode::UseTurkishCasing(false);
    // 0xFF cannot occur in UTF-8 and 0xC3 lacks its second byte; each becomes one U+FFFD.
    EXPECT_EQ(Unicode::ToUpper("a\xFF\xC3"), "A\uFFFD\uFFFD");
}

TEST(RichText, ReadsTagsAndKeepsWhatIsNone) {
    const auto spans = ParseRichText("a<#ff0000>b<sprite name=Coin></color>c", {.isUpperCase = true});
    ASSERT_EQ(spans.size(), 4u);
    EXPECT_EQ(spans[1].characters, U"B");
    EXPECT_EQ(spans[1].color, Colors::RED);
    EXPECT_EQ(spans[2].sprite, "Coin");
    EXPECT_FALSE(spans[3].color);

    // Malformed tags count as text: "<#12>" keeps its 5 characters. In "<<#FFFFFF>я>" the colour
    // tag goes and "<я>" remains, and a sprite counts as one character.
    const std::pair<std::string_view, int> counts[] = {
        {"1 < 2 > 0", 9}, {"<<#FFFFFF>я>", 3}, {"<#12>", 5}, {"</color>é<sprite name=\"Gem\">", 2}, {"<b", 2}, {"", 0}};
    for (const auto& [text, count] : counts) {
        EXPECT_EQ(ShapedText(text, {}).CharacterCount(), count) << text;
    }
    EXPECT_EQ(ShapedText("<b>", {.isRich = false}).CharacterCount(), 3);
}

TEST(TextLayout, BreaksLines) {
    EXPECT_EQ(Wrapped("one two  three", 3.5f), "one two|three");
    EXPECT_EQ(Wrapped("a  b\n\nc", 10), "a  b||c");
    EXPECT_EQ(Wrapped("oooooo", 2.1f), "oooo|oo");
    // Four characters would fit, but "。" would then start the second line, so 成 moves down with
    // it.
    EXPECT_EQ(Wrapped("任务完成。继续", 4.1f), "任务完|成。继续");
    // Even a box narrower than a glyph takes one character per line.
    EXPECT_EQ(Wrapped("ab", 0.01f), "a|b");
}

TEST(TextLayout, ShrinksBeforeItSplitsAWord) {
    const ShapedText word("Waffenverbesserung", {});
    const TextLayout shrunk = TextLayout::Make(word, {{500, 400}, 100});
    EXPECT_EQ(shrunk.lines.size(), 1u);
    // The range 470 to 500 means the word nearly fills the 500 wide box without passing it.
    EXPECT_NEAR(shrunk.size.x, 485, 15);
    EXPECT_FALSE(shrunk.overflows);
    EXPECT_TRUE(TextLayout::Make(word, {{100, 50}, 100}).overflows);
}

TEST(ShapedText, FallsBackAndReportsWhatNoFontHas) {
    EXPECT_EQ(ShapedText("Ağ Ж 任務 あ 한\n\U0001F984", {.font = eFont::HEADING}).MissingCharacters(), U"\U0001F984");
}

TEST(Font, DrawsTheStandInHeavierForTheHeavyFaces) {
    // The ink of one glyph: its coverage, summed over its pixels.
    const auto ink = [](const Font& font, char32_t character) {
        const GlyphPicture picture = font.Draw({.id = font.Shape(std::u32string(1, character)).front().id, .size = 64});
        double sum = 0;
        // Alpha is the fourth byte of a pixel, hence the start at 3.
        for (std::size_t alpha = 3; alpha < picture.bitmap.bytes.size(); alpha += Bitmap::CHANNELS) {
            sum += static_cast<unsigned char>(picture.bitmap.bytes[alpha]);
        }
        return sum;
    };
    const Font& regular = Font::For(eFont::BODY, U'務');
    const Font& heavy = Font::For(eFont::HEADING, U'務');
    ASSERT_NE(&regular, &heavy);
    EXPECT_EQ(&Font::For(eFont::BOLD, U'務'), &heavy);
    EXPECT_GT(ink(heavy, U'務'), 1.15 * ink(regular, U'務'));
    EXPECT_GT(heavy.Shape(U"務").front().advance, regular.Shape(U"務").front().advance);

    // The faces' own glyphs are not touched.
    EXPECT_EQ(&Font::For(eFont::HEADING, U'A'), &Font::Get(eFont::HEADING));
}

TEST(Font, AFaceWhoseFileCannotBeReadIsDrawnWithAnotherAfterOneError) {
    FontFiles files = FontFiles::Installed();
    files.heading = (TestFolder() / "missing.ttf").string();
    files.bold = (TestFolder() / "broken.ttf").string();
    // The temporary stream closes at the end of this statement, so the file is complete before any
    // font is loaded.
    std::ofstream(files.bold) << "no font";
    Font::UseFiles(files);
    LogCapture log;
    // Repeated lookups must not repeat the error: 100 rounds, yet one message per file below.
    for (int frame = 0; frame < 100; ++frame) {
        const ShapedText shaped("Play", {.font = eFont::HEADING});
        ASSERT_EQ(Font::Get(eFont::HEADING).Shape(U"Play").size(), 4U);
    }
    EXPECT_EQ(&Font::Get(eFont::HEADING), &Font::Get(eFont::BODY));
    EXPECT_EQ(&Font::Get(eFont::BOLD), &Font::Get(eFont::BODY));
    EXPECT_EQ(log.TookErrors("missing.ttf: the font cannot be read, so"), 1);
    EXPECT_EQ(log.TookErrors("broken.ttf: the font cannot be read, so"), 1);
}

TEST(Font, WithoutAnyFileToReadItSaysWhichAreMissing) {
    Font::UseFiles({"none.ttf", "none.ttf", "none.ttf", "no-fallback.ttf"});
    try {
        Font::Get(eFont::BODY);
        // Reached when Get does not throw, which must fail the test.
        ADD_FAILURE() << "a font without a file";
    } catch (const ContentError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("no-fallback.ttf"));
    }
}
