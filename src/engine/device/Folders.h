#pragma once

#include <filesystem>

namespace engine {

/// Where the game's files are.
class Folders {
public:
    /// The content folder.
    static std::filesystem::path Data();
    /// Files that ship with the game and are read as they are: "streaming" in the content folder.
    static std::filesystem::path Streaming();
    /// The player's own folder, made when it is first asked for: "ostra" in $XDG_DATA_HOME, unless set.
    static std::filesystem::path Persistent();
    static void SetPersistent(const std::filesystem::path& folder);
};

} // namespace engine
