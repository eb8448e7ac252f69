/*
 * Converts between the caller's types and the integers and strings that the store holds. Each
 * getter hands back the caller's default when the stored text cannot be parsed. Dates are written
 * in one form but read in several: ParseDate tries DateTime::Parse first and falls back to the
 * regional short form.
 */
#include "foundation/storage/PlayerPrefsUtils.h"

#include "engine/Engine.h"
#include "engine/core/Strings.h"
#include "engine/device/Locale.h"
#include "engine/storage/Store.h"

namespace {

constexpr std::size_t DATE_PARTS = 3;
constexpr std::size_t YEAR_DIGITS = 4;

// Settles only the order of day and month: "03/04/2026" is 4 March when this is true and 3 April
// when it is false. The language counts only when the region is unknown.
bool WritesMonthFirst() {
    const std::string region = Locale::Region();
    return region == "US" || region == "PH" || (region.empty() && Locale::Language() == "en");
}

// Pads month and day to two digits, so "2026", "3", "4" becomes "2026-03-04", and leaves judging
// the result to DateTime::Parse.
std::optional<DateTime> MakeDate(std::string_view year, std::string_view month, std::string_view day) {
    return DateTime::Parse(fmt::format("{}-{:0>2}-{:0>2}", year, month, day));
}

std::optional<DateTime> ParseShortDate(std::string text) {
    std::erase(text, ' ');
    std::ranges::replace_if(
        text, [](char c) { return c == '.' || c == '-'; }, '/');
    // Some regions end a date with a full stop.
    if (text.ends_with('/')) {
        text.pop_back();
    }
    const std::vector<std::string> parts = Strings::Split(text, '/');
    if (parts.size() != DATE_PARTS) {
        return std::nullopt;
    }
    // A leading year fixes the order by itself, so "2026/3/4" is 4 March in every region.
    if (parts[0].size() == YEAR_DIGITS) {
        return MakeDate(parts[0], parts[1], parts[2]);
    }
    return WritesMonthFirst() ? MakeDate(parts[2], parts[0], parts[1]) : MakeDate(parts[2], parts[1], parts[0]);
}

} // namespace

bool PlayerPrefsUtils::GetBool(std::string_view saveKey, bool defaultValue) {
    return Store::GetInt(saveKey, defaultValue ? 1 : 0) != 0;
}

void PlayerPrefsUtils::SetBool(std::string_view saveKey, bool value) {
    Store::SetInt(saveKey, value ? 1 : 0);
}

std::int64_t PlayerPrefsUtils::GetLong(std::string_view saveKey, std::int64_t defaultValue) {
    return Strings::ParseLong(Store::GetString(saveKey)).value_or(defaultValue);
}

void PlayerPrefsUtils::SetLong(std::string_view saveKey, std::int64_t value) {
    Store::SetString(saveKey, std::to_string(value));
}

DateTime PlayerPrefsUtils::GetDateTime(std::string_view key, DateTime defaultValue) {
    return ParseDate(Store::GetString(key)).value_or(defaultValue);
}

void PlayerPrefsUtils::SetDate(std::string_view key, DateTime value) {
    Store::SetString(key, value.ToDateText());
}

std::optional<DateTime> PlayerPrefsUtils::ParseDate(std::string_view text) {
    const std::optional<DateTime> date = DateTime::Parse(text);
    return date ? date : ParseShortDate(std::string(text));
}
