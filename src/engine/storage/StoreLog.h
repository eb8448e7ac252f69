#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// Reads the log that SQLite writes beside the progress file, to tell a damaged log from one that a killed game left
/// unfinished. SQLite replays a log up to its first broken frame and silently drops the rest, and ignores a log whose
/// header is broken, so damage there would lose every commit after it without a word.
class StoreLog {
public:
    /// What is wrong with the log, or none when it is sound, missing, or merely ends in an unfinished commit.
    static std::optional<std::string> FindDamage(const std::filesystem::path& log);
};

} // namespace engine
