#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// Small jobs on the local file system.
class FileHelper {
public:
    using Path = std::filesystem::path;
    using Action = std::function<void(const Path&)>;
    /// An empty one accepts everything.
    using Match = std::function<bool(const Path&)>;
    /// May edit the lines. Answers how many lines after the current one it has dealt with.
    using DForEachLineAction = std::function<int(std::vector<std::string>& lines, int index)>;

    /// Whether there is a file, rather than a folder or nothing.
    static bool Exists(const Path& filePath);
    /// Replaces the file, whole or not at all. Throws `std::system_error`.
    static void WriteBytes(const Path& filePath, std::string_view bytes);
    /// Creates the file's folders too. A failure is only a warning.
    static void WriteTextFile(const Path& filePath, std::string_view fileData);

    // The walks are not recursive, and a missing folder is an empty one.
    static void ForEachFileInDirectory(const Path& folder, const Action& action, const Match& match = {});
    static void ForEachFile(const std::vector<Path>& files, const Action& action, const Match& match = {});
    static void ForEachSubDirectory(const Path& folder, const Action& action, const Match& match = {});
    static void ForEachDirectory(const std::vector<Path>& folders, const Action& action, const Match& match = {});

    static std::string AddLocalFileUrlScheme(std::string_view absolutePath);
    /// Visits a file's lines and, given a path, saves them there. Throws when it cannot read or save.
    static void ForEachLine(const Path& filePath, const DForEachLineAction& lineAction, const Path& saveFilePath = {});
};
