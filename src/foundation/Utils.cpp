/*
 * Makes solid textures and turns variable names and byte counts into readable text. The methods
 * are independent and share no state.
 */
#include "foundation/Utils.h"

#include <cctype>

std::unique_ptr<Texture> Utils::GetSolidTexture(Color color, int width, int height) {
    return Texture::FromPixels({width, height}, std::vector<Color>(static_cast<std::size_t>(width) * height, color));
}

std::string Utils::FormatLikeInspectorVariable(std::string_view value) {
    std::string result;
    // True after a capital, digit or underscore, so runs stay together: "maxHP" becomes "Max HP"
    // and "max_Speed" becomes "Max_Speed".
    bool followsMark = false;
    for (unsigned char character : value) {
        if (result.empty()) {
            if (std::isalnum(character) == 0) {
                continue;
            }
            character = std::toupper(character);
        }
        const bool startsWord = std::isupper(character) != 0 || std::isdigit(character) != 0;
        if (startsWord && !followsMark && !result.empty()) {
            result += ' ';
        }
        result += static_cast<char>(character);
        followsMark = startsWord || character == '_';
    }
    return result;
}

std::string Utils::MemSizeToString(std::int64_t bytes, std::string_view numberFormat, int minSuffixLength) {
    constexpr std::array FILE_SIZE_SUFFIXES{"B", "KB", "MB", "GB", "TB"};
    constexpr double UNIT_STEP = 1024;
    double size = static_cast<float>(bytes);
    std::size_t unit = 0;
    // 1536 bytes take one step and give 1.5 with "KB". The second test stops at "TB", so larger
    // sizes stay in that unit, and `abs` scales negative sizes alike.
    while (std::abs(size) >= UNIT_STEP && unit + 1 < FILE_SIZE_SUFFIXES.size()) {
        size /= UNIT_STEP;
        ++unit;
    }
    const std::string number = fmt::format(fmt::runtime(numberFormat), size);
    return fmt::format("{} {:<{}}", number, FILE_SIZE_SUFFIXES[unit], std::max(minSuffixLength, 1));
}
