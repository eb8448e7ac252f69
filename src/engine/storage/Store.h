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
/// a frame's writes reach the disk together or not at all. A missing key, or one of another type, gives the default;
/// the latter is warned of once. An integer saved beyond 32 bits, as by another program, reads as the nearest one.
class Store {
public:
    /// How the progress was found on opening.
    enum class eOpened {
        /// As it was last saved, or nothing for a first start.
        AS_SAVED,
        /// It could not all be read as saved: its last good copy, or what could be read, took its place.
        RESTORED,
        /// Neither it nor its copy could be read. What was there is kept beside them.
        AFRESH,
    };

    static int GetInt(std::string_view key, int fallback = 0);
    /// The same, kept between the bounds: a value beyond them reads as the nearer one, with a warning.
    static int GetIntWithin(std::string_view key, int fallback, int lowest, int highest);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static bool HasKey(std::string_view key);
    /// The value as a person would write it: the integer, the float or the text; empty for none.
    static std::string GetAsText(std::string_view key);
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

    static eOpened HowOpened();
    /// Whether the latest changes could not be saved, as on a full disk. They are kept in memory and tried again
    /// every second, and are lost if the game ends before that succeeds.
    static bool IsFailing();

    // For the application and the frame loop.

    /// Replaces what is in memory by the folder's progress. Throws `StoreError`, as when another game has it open.
    static void Open(const std::filesystem::path& folder);
    /// Saves if a flush was asked for or changes have waited long enough.
    static void FinishFrame();
    /// Saves now. A failure is logged and gives false; the changes are kept and tried again.
    static bool Commit();
    /// Saves now, and makes that the last good copy: for a pause, after which the game may end without warning.
    static bool Checkpoint();
    /// Saves and lets go of the folder. The values stay in memory. Gives false, with an error line, when the latest
    /// changes could not be saved.
    static bool Close();
};

} // namespace engine
