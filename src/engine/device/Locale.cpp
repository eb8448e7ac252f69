/*
 * Turns a locale name into a language and a region, and answers questions about language and
 * currency from that pair. The pair is read from the environment on first use and stays until
 * `Override` replaces it. Currency facts come from the C library's locale data, the system
 * language from a table.
 */
#include "engine/device/Locale.h"

#include "engine/core/Strings.h"

#include <langinfo.h>

#include <clocale>
#include <cstdlib>
#include <map>

namespace engine {
namespace {

struct LocaleName {
    std::string language;
    std::string region;
};

LocaleName Parse(std::string_view name) {
    // "es-mx.UTF-8" is cut at the dot and becomes "es_mx", which gives "es" and "MX". Without a
    // dot or an at sign the whole name is kept.
    const std::string bare = Strings::ReplaceAll(name.substr(0, name.find_first_of(".@")), "-", "_");
    if (bare.empty() || bare == "C" || bare == "POSIX") {
        return {"en", "US"};
    }
    const std::vector<std::string> parts = Strings::Split(bare, '_');
    // The last part is the region, so "zh_Hant_TW" gives "zh" and "TW" and drops the middle.
    return {Strings::ToLower(parts.front()), parts.size() > 1 ? Strings::ToUpper(parts.back()) : ""};
}

std::string_view FromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // An empty variable counts as unset, and the first one with a value decides, in the order
        // in which the C library ranks them for messages.
        if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') {
            return value;
        }
    }
    return {};
}

LocaleName& Current() {
    static LocaleName current = Parse(FromEnvironment());
    return current;
}

std::string MonetaryFact(nl_item item) {
    // A separate locale object leaves the program's own locale alone. The result is null when the
    // machine lacks the locale, or when the name has no match such as a bare language.
    const locale_t locale = newlocale(LC_MONETARY_MASK, (Locale::Identifier() + ".UTF-8").c_str(), nullptr);
    if (locale == nullptr) {
        return {};
    }
    // The international symbol ends in a separator, as in "MXN ", which the trimming takes off.
    // The text must be copied before the locale that owns it is freed.
    std::string fact = Strings::Trim(nl_langinfo_l(item, locale));
    freelocale(locale);
    return fact;
}

} // namespace

std::string Locale::Identifier() {
    return Region().empty() ? Language() : Language() + "_" + Region();
}

std::string Locale::Language() {
    return Current().language;
}

std::string Locale::Region() {
    return Current().region;
}

std::string Locale::CurrencyCode() {
    return MonetaryFact(INT_CURR_SYMBOL);
}

std::string Locale::CurrencySymbol() {
    return MonetaryFact(CURRENCY_SYMBOL);
}

eSystemLanguage Locale::SystemLanguage() {
    using enum eSystemLanguage;
    // clang-format off
    static const std::map<std::string, eSystemLanguage> LANGUAGES{
        {"ar", ARABIC}, {"cs", CZECH}, {"da", DANISH}, {"de", GERMAN}, {"el", GREEK}, {"en", ENGLISH}, {"es", SPANISH},
        {"fi", FINNISH}, {"fr", FRENCH}, {"hr", SERBO_CROATIAN}, {"hu", HUNGARIAN}, {"it", ITALIAN}, {"ja", JAPANESE},
        {"ko", KOREAN}, {"nb", NORWEGIAN}, {"nl", DUTCH}, {"nn", NORWEGIAN}, {"pl", POLISH}, {"pt", PORTUGUESE},
        {"ro", ROMANIAN}, {"ru", RUSSIAN}, {"sr", SERBO_CROATIAN}, {"sv", SWEDISH}, {"tr", TURKISH}, {"uk", UKRAINIAN},
        {"zh", CHINESE}, {"zh_CN", CHINESE_SIMPLIFIED}, {"zh_SG", CHINESE_SIMPLIFIED}, {"zh_HK", CHINESE_TRADITIONAL},
        {"zh_TW", CHINESE_TRADITIONAL}};
    // clang-format on
    for (const std::string& name : {Identifier(), Language()}) {
        // The full name is tried before the language. "zh_TW" is found at once as traditional
        // Chinese, while "es_MX" is not listed and falls back to "es".
        if (const auto known = LANGUAGES.find(name); known != LANGUAGES.end()) {
            return known->second;
        }
    }
    return UNKNOWN;
}

void Locale::Override(std::string_view name) {
    Current() = Parse(name);
}

} // namespace engine
