#pragma once

#include "engine/core/Json.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Finds and reads the files under the content folder.
class ContentFolder {
public:
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();
    /// A folder whose files are found in preference to the root's, as for a test's fixtures.
    static void AddOverlay(std::filesystem::path folder);

    /// The file `kind/path` with the first of the extensions that exists. A path cannot lead out of its folder.
    static std::optional<std::filesystem::path> Find(std::string_view kind, std::string_view path,
                                                     const std::vector<std::string>& extensions);
    /// The paths, as `Find` takes them, of the files in `kind/folder` and below it, sorted.
    static std::vector<std::string> List(std::string_view kind, std::string_view folder,
                                         const std::vector<std::string>& extensions);

    /// These throw `ContentError`.
    static std::string ReadBytes(const std::filesystem::path& file);
    /// The first `count` bytes, or all of a shorter file.
    static std::string ReadStart(const std::filesystem::path& file, std::size_t count);
    /// Parsed once and kept. Comments are allowed.
    static const Json& ReadJson(const std::filesystem::path& file);
};

} // namespace engine
