#pragma once

#include <string>
#include <string_view>

/// The encodings that addresses and forms use.
namespace engine::WebText {

/// For a form or a query: a space becomes '+', and all but letters, digits and "-._~" becomes %XX.
std::string Escape(std::string_view text);
std::string Unescape(std::string_view text);
/// 32 lower-case hexadecimal digits. It names and compares things; it does not protect them.
std::string Md5(std::string_view bytes);

} // namespace engine::WebText
