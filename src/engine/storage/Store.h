#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Why saved progress cannot be opened or written, in words for the player.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Saved progress: integers, floats and texts by case-sensitive key. It lives in memory, and once opened on a folder
/// a frame's writes reach the disk together or not at all. A missing key, or one of another type, gives the default.
class Store {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static bool HasKey(std::string_view key);
    /// The text that the last good copy held under the key when the progress was opened, for mending a value that
    /// cannot be read. None when the copy had no text there.
    static std::optional<std::string> GetGoodCopyString(std::string_view key);
    /// Sorted.
    static std::vector<std::string> Keys();

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    /// Saves at the end of this frame. Changes are saved within a second anyway.
    static void Flush();

    // For the application and the frame loop.

    /// Replaces what is in memory by the folder's progress. Throws `StoreError`, as when another game has it open.
    static void Open(const std::filesystem::path& folder);
    /// Saves if a flush was asked for or changes have waited long enough.
    static void FinishFrame();
    /// Saves now. A failure is logged and gives false; the changes are kept and tried again.
    static bool Commit();
    /// Saves and lets go of the folder. The values stay in memory.
    static void Close();
};

} // namespace engine
