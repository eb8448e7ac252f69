#include "desktop/Launch.h"

#include "engine/text/Font.h"
#include "support/TestKit.h"

#include <gmock/gmock.h>

// Without any font a player would see boxes with no words in them, so the game says why and does not start.
TEST(Launch, RefusesToStartWithoutAnyFont) {
    Font::UseFiles({"none.ttf", "none.ttf", "none.ttf", "no-stand-in.ttf"});
    LaunchOptions options;
    options.userDir = TestFolder() / "player";
    try {
        PrepareLaunch(options);
        ADD_FAILURE() << "the game started";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("texts cannot be drawn"));
        EXPECT_THAT(error.what(), testing::HasSubstr("none.ttf"));
    }
    // The progress was never opened.
    EXPECT_FALSE(std::filesystem::exists(options.userDir / "progress.db"));
}
