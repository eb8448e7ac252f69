#include "shell/files/FileHelper.h"

#include "engine/resources/ContentFolder.h"
#include "support/TestKit.h"

namespace {

TEST(FileHelper, EditsAFileLineByLine) {
    FileHelper::WriteTextFile(TestFolder() / "in/a.txt", "keep\r\ndrop\ndrop\nlast");
    const auto dropLines = [](std::vector<std::string>& lines, int index) {
        if (lines[index] != "drop") {
            return 0;
        }
        lines.erase(lines.begin() + index);
        return -1;
    };
    FileHelper::ForEachLine(TestFolder() / "in/a.txt", dropLines, TestFolder() / "out/b.txt");
    EXPECT_EQ(ContentFolder::ReadBytes(TestFolder() / "out/b.txt"), "keep\nlast\n");
}

TEST(FileHelper, AFailedReadThrowsAndAFailedWriteOnlyWarns) {
    LogCapture log;
    EXPECT_THROW(FileHelper::ForEachLine(TestFolder() / "none", {}), std::system_error);
    EXPECT_TRUE(log.TookError("Failed to read file: "));
    FileHelper::WriteTextFile(TestFolder() / "file", "");
    FileHelper::WriteTextFile(TestFolder() / "file/below", "");
    EXPECT_TRUE(log.Has("Failed to create directory: ") && log.Has("Failed to write file:"));
}

TEST(FileHelper, WalksOneLevelOnly) {
    FileHelper::WriteTextFile(TestFolder() / "top/a.txt", "");
    FileHelper::WriteTextFile(TestFolder() / "top/deep/b.txt", "");
    std::string seen;
    const auto note = [&](const FileHelper::Path& path) { seen += path.filename().string() + " "; };
    FileHelper::ForEachFileInDirectory(TestFolder() / "top", note);
    FileHelper::ForEachSubDirectory(TestFolder() / "top", note);
    FileHelper::ForEachFileInDirectory(TestFolder() / "missing", note);
    EXPECT_EQ(seen, "a.txt deep ");
}

} // namespace
