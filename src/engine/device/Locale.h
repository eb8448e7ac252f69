#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The languages that a device may be set to.
// clang-format off
enum class eSystemLanguage {
    UNKNOWN, ARABIC, CHINESE, CHINESE_SIMPLIFIED, CHINESE_TRADITIONAL, CZECH, DANISH, DUTCH, ENGLISH, FINNISH, FRENCH,
    GERMAN, GREEK, HUNGARIAN, ITALIAN, JAPANESE, KOREAN, NORWEGIAN, POLISH, PORTUGUESE, ROMANIAN, RUSSIAN,
    SERBO_CROATIAN, SPANISH, SWEDISH, TURKISH, UKRAINIAN
};
// clang-format on

/// The player's language and region, from LC_ALL, LC_MESSAGES or LANG; "en_US" when they name none.
class Locale {
public:
    /// "es_MX", without encoding or modifier; only the language when no region is known.
    static std::string Identifier();
    /// "es".
    static std::string Language();
    /// "MX", or empty.
    static std::string Region();
    /// "MXN" and "$". Empty unless the machine has that locale installed.
    static std::string CurrencyCode();
    static std::string CurrencySymbol();
    static eSystemLanguage SystemLanguage();

    /// Takes the place of the environment. "es_MX.UTF-8", "es-mx" and "ES" will all do.
    static void Override(std::string_view name);
};

} // namespace engine
