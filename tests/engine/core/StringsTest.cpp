/*
 * Fixes the edge cases of the text helpers: splitting, strict number parsing, rounding on output,
 * placeholders and Unicode conversion. Bad numbers give an empty result, while broken Unicode is
 * replaced and the rest of the text kept.
 */
#include "engine/core/Strings.h"

#include "support/TestKit.h"

TEST(Strings, SplittingKeepsEmptyPieces) {
    EXPECT_EQ(Strings::Split("|a||", '|'), (std::vector<std::string>{"", "a", "", ""}));
    EXPECT_EQ(Strings::Split("", '|').size(), 1u);
    // Inserted text is not searched again, or this replacement would never end.
    EXPECT_EQ(Strings::ReplaceAll("{X} of {X}", "{X}", "{X}{X}"), "{X}{X} of {X}{X}");
    EXPECT_EQ(Strings::ReplaceAll("abc", "", "x"), "abc");
}

TEST(Strings, ParsingTakesTheWholeText) {
    EXPECT_EQ(Strings::ParseInt(" +12\n"), 12);
    EXPECT_EQ(Strings::ParseInt("-2147483648"), INT32_MIN);
    // The last one is one above the largest 32-bit value.
    for (const char* bad : {"", " ", "+", "+-1", "1x", "1 2", "1.0", "2147483648"}) {
        EXPECT_FALSE(Strings::ParseInt(bad)) << bad;
    }
    EXPECT_EQ(Strings::ParseFloat("-.5"), -0.5f);
    EXPECT_FALSE(Strings::ParseFloat("2,5"));
}

TEST(Strings, WritesNumbers) {
    EXPECT_EQ(Strings::FromFloat(3), "3");
    EXPECT_EQ(Strings::FromFloat(0.1f), "0.1");
    // Halves round away from zero, and a negative that rounds to zero loses its sign.
    EXPECT_EQ(Strings::Fixed(2.5), "3");
    EXPECT_EQ(Strings::Fixed(-0.2), "0");
    // Rounding comes before grouping, so the new fourth digit gets its comma.
    EXPECT_EQ(Strings::Grouped(999.5), "1,000");
    EXPECT_EQ(Strings::Grouped(-123456.78, 1), "-123,456.8");
    EXPECT_EQ(Strings::Percent(0.15f), "15 %");
    EXPECT_EQ(Strings::Percent(0.125f), "13 %");
}

TEST(Strings, SubstitutesOnlyWhatItHasArgumentsFor) {
    // The argument put in for {0} reads {1} itself and must stay as it is. {2} has no argument and
    // is left alone.
    EXPECT_EQ(Strings::Substitute("{1}{0} {2} {X} {{0}} {", {"{1}", "b"}), "b{1} {2} {X} {0} {");
}

TEST(Strings, KnowsUnicode) {
    EXPECT_EQ(Strings::ToUpper("señor привет 猫"), "SEÑOR ПРИВЕТ 猫");
    EXPECT_EQ(Strings::ToLower("SEÑOR ПРИВЕТ 猫"), "señor привет 猫");
    EXPECT_EQ(Strings::CapitalOf(U'ж'), U'Ж');
    EXPECT_EQ(Strings::SmallOf(U'Ё'), U'ё');
    EXPECT_EQ(Strings::ToUtf16("a😀").size(), 3u);
    EXPECT_EQ(Strings::FromUtf16(Strings::ToUtf16("é😀")), "é😀");
    // FF is never valid in UTF-8, and C3 opens a pair whose second byte is absent; each becomes
    // one U+FFFD.
    EXPECT_EQ(Strings::ToUtf32("a\xFF-\xC3"), U"a\uFFFD-\uFFFD");
    EXPECT_EQ(Strings::FromUtf16(std::u16string{0xD800, 'a'}), "\uFFFDa");
}
