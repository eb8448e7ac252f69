/*
 * Checks the tolerance comparisons, the invalid-value tests and the text helper of GlobalDefines,
 * mostly at the edges where a result flips.
 */
#include "foundation/GlobalDefines.h"
#include "support/TestKit.h"

namespace {

TEST(GlobalDefines, ComparesStrictlyAndAxisByAxis) {
    // The difference must be below the tolerance, and 0 is not below 0.
    EXPECT_FALSE(GlobalDefines::IsApproximately(1.0f, 1.0f, 0));
    EXPECT_TRUE(GlobalDefines::IsApproximately(1.0f, 1.05f, 0.1f));
    // Each axis differs by 0.09, which passes, although the points are about 0.156 apart.
    EXPECT_TRUE(GlobalDefines::IsApproximately(Vector3(0), Vector3(0.09f), 0.1f)) << "no distance is measured";
    EXPECT_FALSE(GlobalDefines::IsApproximately(Vector3(0), {0, 0, 0.1f}, 0.1f));
}

TEST(GlobalDefines, SentinelsMarkOnlyTheirOwnValue) {
    EXPECT_TRUE(GlobalDefines::IsValidId(-2));
    EXPECT_FALSE(GlobalDefines::IsValidIndex(GlobalDefines::INVALID_INDEX));
    EXPECT_FALSE(GlobalDefines::IsValidInt(9898989));
    EXPECT_FALSE(GlobalDefines::IsValidFloat(98989896.0f));
    EXPECT_TRUE(GlobalDefines::IsValidString("invalid"));
    EXPECT_FALSE(GlobalDefines::IsValidString(GlobalDefines::INVALID_STRING));
    // Blanks go, the tab stays.
    EXPECT_EQ(GlobalDefines::RemoveSpaces(" a\tb c "), "a\tbc");
    EXPECT_STREQ(GlobalDefines::SOUNDGROUP_RESULTSCREEN_TICK_UP, "TROPHYROAD_TICK_UP");
}

} // namespace
