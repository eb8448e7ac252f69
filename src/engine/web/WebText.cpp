/*
 * Escapes and unescapes form text with libcurl, adding the rule that a space is written as a plus,
 * and computes MD5 digests with OpenSSL. It keeps no state between calls.
 */
#include "engine/web/WebText.h"

#include "engine/core/Strings.h"

#include <curl/curl.h>
#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <memory>

namespace engine::WebText {
namespace {

using CurlText = std::unique_ptr<char, void (*)(void*)>;

} // namespace

std::string Escape(std::string_view text) {
    const std::string plain(text);
    const CurlText escaped(curl_easy_escape(nullptr, plain.c_str(), static_cast<int>(plain.size())), &curl_free);
    // A literal plus has already become %2B by now, so the pluses put in here can only mean
    // spaces.
    return Strings::ReplaceAll(escaped.get(), "%20", "+");
}

std::string Unescape(std::string_view text) {
    // Must come before the decoding: "a+b%2Bc" gives "a b+c", whereas afterwards the real plus
    // would be lost as well.
    const std::string escaped = Strings::ReplaceAll(text, "+", " ");
    int size = 0;
    const CurlText plain(curl_easy_unescape(nullptr, escaped.c_str(), static_cast<int>(escaped.size()), &size),
                         &curl_free);
    // The size is passed along because a decoded %00 would otherwise cut the text short.
    return std::string(plain.get(), size);
}

std::string Md5(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

} // namespace engine::WebText
