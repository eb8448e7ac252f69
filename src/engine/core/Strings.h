#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Work on UTF-8 text. Nothing here depends on the machine's locale.
namespace engine::Strings {

/// Keeps empty pieces, so there is always one more piece than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
/// Without white space at either end.
std::string Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view part);

/// These take the whole text, allow blanks around it and a sign, and fail on overflow.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);

/// The shortest text that reads back as the same value: "3", "2.5".
std::string FromFloat(float value);
std::string FromDouble(double value);
/// "True" or "False".
std::string FromBool(bool value);
/// The format "F0", "F1"...: that many decimals, halves away from zero.
std::string Fixed(double value, int decimals = 0);
/// The format "N0", "N1"...: the same with commas between thousands.
std::string Grouped(double value, int decimals = 0);
/// A fraction as a whole percentage: 0.15 gives "15 %".
std::string Percent(float fraction);
/// Puts the arguments in place of "{0}", "{1}"... "{{" and "}}" give a brace; all else stays as it is.
std::string Substitute(std::string_view pattern, const std::vector<std::string>& arguments);

/// These fold ASCII letters only. The comparison is negative, zero or positive.
int CompareIgnoreCase(std::string_view a, std::string_view b);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
/// These cover all of Unicode, character by character.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
char32_t CapitalOf(char32_t character);
char32_t SmallOf(char32_t character);

/// What is not well formed becomes U+FFFD.
std::u32string ToUtf32(std::string_view text);
std::u16string ToUtf16(std::string_view text);
std::string FromUtf32(std::u32string_view text);
std::string FromUtf16(std::u16string_view text);

} // namespace engine::Strings
