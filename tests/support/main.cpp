/*
 * Prepares what the tests share before they run: the content root, a user folder in the temporary
 * folder, a fixed locale, and a listener that fails tests on errors no capture collects.
 */
#include "support/TestKit.h"

#include "BuildConfig.h"
#include "engine/device/Folders.h"
#include "engine/device/Locale.h"
#include "engine/resources/ContentFolder.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    ContentFolder::SetRoot(std::filesystem::path(BuildConfig::SOURCE_DIR) / "content");
    Folders::SetPersistent(TestFolder() / "user");
    Locale::Override("en_US");
    Log::OnLine.Subscribe([](const LogLine& line) {
        if (line.IsError() && !LogCapture::IsActive()) {
            ADD_FAILURE() << "unexpected error line: " << line.text;
        }
    });
    return RUN_ALL_TESTS();
}
