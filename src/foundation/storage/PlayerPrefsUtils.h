#pragma once

#include "engine/core/DateTime.h"

/// Keeps booleans, long integers and dates in the store. What is missing or unreadable gives the default.
class PlayerPrefsUtils {
public:
    /// Stored as the integer 1 or 0.
    static bool GetBool(std::string_view saveKey, bool defaultValue = false);
    static void SetBool(std::string_view saveKey, bool value);
    /// Stored as decimal text.
    static std::int64_t GetLong(std::string_view saveKey, std::int64_t defaultValue = 0);
    static void SetLong(std::string_view saveKey, std::int64_t value);
    /// Stored as "yyyy-MM-dd", without the time of day.
    static engine::DateTime GetDateTime(std::string_view key, engine::DateTime defaultValue = {});
    static void SetDate(std::string_view key, engine::DateTime value);

    /// Reads "yyyy-MM-dd", or else the short form of the device's region, such as "12/31/2026" or "31.12.2026".
    static std::optional<engine::DateTime> ParseDate(std::string_view text);
};
