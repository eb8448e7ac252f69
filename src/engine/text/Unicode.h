#pragma once

#include <string>
#include <string_view>

/// Characters, as opposed to the bytes of UTF-8, between which `Strings::ToUtf32` and `Strings::FromUtf32` convert.
namespace engine::Unicode {

std::u32string ToUpper(std::u32string_view characters);
std::string ToUpper(std::string_view text);
/// Turkish writes the capital of "i" with a dot. Whoever sets the game's language calls this.
void UseTurkishCasing(bool isTurkish);

bool IsSpace(char32_t character);
/// Whether a line may end between the two: after spaces and hyphens, and among Chinese and Japanese characters.
bool CanBreakBetween(char32_t before, char32_t after);

} // namespace engine::Unicode
