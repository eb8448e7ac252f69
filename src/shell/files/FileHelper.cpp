#include "shell/files/FileHelper.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <fstream>
#include <system_error>

namespace {

namespace fs = std::filesystem;
using engine::Log;

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

std::vector<fs::path> EntriesOf(const fs::path& folder, fs::file_type type) {
    std::vector<fs::path> entries;
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
        if (entry.status(ignored).type() == type) {
            entries.push_back(entry.path());
        }
    }
    return entries;
}

void CreateFolderOf(const fs::path& filePath) {
    if (filePath.has_parent_path()) {
        fs::create_directories(filePath.parent_path());
    }
}

std::vector<std::string> ReadLines(const fs::path& filePath) {
    std::ifstream file(filePath, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        if (lines.empty() && line.starts_with(BYTE_ORDER_MARK)) {
            line.erase(0, BYTE_ORDER_MARK.size());
        }
        if (line.ends_with('\r')) {
            line.pop_back();
        }
        lines.push_back(line);
    }
    if (!file.eof()) {
        const int cause = errno;
        Log::Error("Failed to read file: " + filePath.string());
        throw std::system_error(cause, std::generic_category(), filePath.string());
    }
    return lines;
}

} // namespace

bool FileHelper::Exists(const Path& filePath) {
    std::error_code ignored;
    return fs::is_regular_file(filePath, ignored);
}

void FileHelper::WriteBytes(const Path& filePath, std::string_view bytes) {
    const Path draft = filePath.string() + ".part";
    std::ofstream file(draft, std::ios::binary);
    file << bytes;
    file.close();

    std::error_code failure;
    if (file) {
        fs::rename(draft, filePath, failure);
    } else {
        failure.assign(errno != 0 ? errno : EIO, std::generic_category());
    }
    if (failure) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw std::system_error(failure, filePath.string());
    }
}

void FileHelper::WriteTextFile(const Path& filePath, std::string_view fileData) {
    try {
        CreateFolderOf(filePath);
    } catch (const std::system_error&) {
        Log::Warning("Failed to create directory: " + filePath.parent_path().string());
    }
    try {
        WriteBytes(filePath, fileData);
    } catch (const std::system_error&) {
        Log::Warning("Failed to write file:" + filePath.string());
    }
}

void FileHelper::ForEachFileInDirectory(const Path& folder, const Action& action, const Match& match) {
    ForEachFile(EntriesOf(folder, fs::file_type::regular), action, match);
}

void FileHelper::ForEachFile(const std::vector<Path>& files, const Action& action, const Match& match) {
    for (const Path& file : files) {
        if (!match || match(file)) {
            action(file);
        }
    }
}

void FileHelper::ForEachSubDirectory(const Path& folder, const Action& action, const Match& match) {
    ForEachDirectory(EntriesOf(folder, fs::file_type::directory), action, match);
}

void FileHelper::ForEachDirectory(const std::vector<Path>& folders, const Action& action, const Match& match) {
    ForEachFile(folders, action, match);
}

std::string FileHelper::AddLocalFileUrlScheme(std::string_view absolutePath) {
    return (absolutePath.starts_with('/') ? "file://" : "file:///") + std::string(absolutePath);
}

void FileHelper::ForEachLine(const Path& filePath, const DForEachLineAction& lineAction, const Path& saveFilePath) {
    std::vector<std::string> lines = ReadLines(filePath);
    if (lineAction) {
        for (int index = 0; index < std::ssize(lines);) {
            index += lineAction(lines, index) + 1;
        }
    }
    if (!saveFilePath.empty()) {
        std::string text;
        for (const std::string& line : lines) {
            text += line + '\n';
        }
        CreateFolderOf(saveFilePath);
        WriteBytes(saveFilePath, text);
    }
}
