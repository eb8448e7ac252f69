/*
 * Loads the localisation table, settles which language is current and merges patches into the
 * texts. First use loads the table; `Reinitialize` then lays the gathered patches over it, reads
 * the language list, fixes a default and detects the language, in that order, as the later steps
 * build on the earlier ones. Device identifiers and forced codes pass through the same matching. A
 * changed language or a merged patch raises the refresh event, on which listeners can look their
 * texts up again.
 */
#include "ui/text/LocalisationFacade.h"

#include "engine/core/Strings.h"
#include "engine/resources/ContentFolder.h"
#include "engine/text/Unicode.h"
#include "foundation/json/JsonExtensions.h"
#include "foundation/singletons/Facades.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

constexpr const char* TABLE_NAME = "localisation";
constexpr std::array<const char*, 2> DEFAULT_LANGUAGES{"EN", "EN_UK"};

/// One of the game's language codes, with the ways in which a device names that language.
struct LanguageNames {
    const char* code;
    eSystemLanguage systemLanguage;
    const char* identifiers;
};

// Rows are tried from the top and the first match counts. A forced language is matched here too,
// so each code must also stand in lower case among the identifiers of a row, as "jp" does for JP.
constexpr LanguageNames LANGUAGES[] = {
    {"AE", eSystemLanguage::UNKNOWN, "ae"},
    {"AR", eSystemLanguage::ARABIC, "ar"},
    {"BP", eSystemLanguage::UNKNOWN, "bp"},
    {"CS", eSystemLanguage::CZECH, "cs"},
    {"DA", eSystemLanguage::DANISH, "da dan"},
    {"DE", eSystemLanguage::GERMAN, "de deu ger gem gmh goh gsw nds"},
    {"EL", eSystemLanguage::GREEK, "el ell gre"},
    {"ES", eSystemLanguage::SPANISH, "es spa lad"},
    {"FI", eSystemLanguage::FINNISH, "fi"},
    {"FR", eSystemLanguage::FRENCH, "fr fra fre"},
    {"HR", eSystemLanguage::SERBO_CROATIAN, "hr"},
    {"HU", eSystemLanguage::HUNGARIAN, "hu"},
    {"IT", eSystemLanguage::ITALIAN, "it ita"},
    {"JP", eSystemLanguage::JAPANESE, "ja jp"},
    {"KO", eSystemLanguage::KOREAN, "ko"},
    {"NB", eSystemLanguage::NORWEGIAN, "nb no nn"},
    {"NL", eSystemLanguage::DUTCH, "nl nld dut dum"},
    {"PL", eSystemLanguage::POLISH, "pl"},
    {"PT", eSystemLanguage::PORTUGUESE, "pt por"},
    {"RO", eSystemLanguage::ROMANIAN, "ro"},
    {"RU", eSystemLanguage::RUSSIAN, "ru"},
    {"SV", eSystemLanguage::SWEDISH, "sv"},
    {"TR", eSystemLanguage::TURKISH, "tr"},
    {"UA", eSystemLanguage::UKRAINIAN, "ua"},
    {"ZH", eSystemLanguage::CHINESE, "zh zhsi"},
    {"ZH", eSystemLanguage::CHINESE_SIMPLIFIED, "zh-hans"},
    {"ZH", eSystemLanguage::CHINESE_TRADITIONAL, "zh-hant"},
};

bool Contains(const std::vector<std::string>& texts, std::string_view text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Looks up only the part before the first '_': "de_AT" splits into "de" and "at" and gives DE,
// while "es_MX" matches Spanish and its second part turns the answer into ES_MX. Without a
// matching row, as for "en_GB", the default language is the answer. The caller rules out an empty
// identifier.
std::string CodeOf(std::string_view identifier) {
    const std::vector<std::string> parts = Strings::Split(Strings::ToLower(identifier), '_');
    for (const LanguageNames& language : LANGUAGES) {
        if (Contains(Strings::Split(language.identifiers, ' '), parts[0])) {
            const bool isMexican =
                language.systemLanguage == eSystemLanguage::SPANISH && parts.size() > 1 && parts[1] == "mx";
            return isMexican ? "ES_MX" : language.code;
        }
    }
    return LocalisationFacade::_pDefaultLanguage();
}

} // namespace

LocalisationFacade& LocalisationFacade::Instance() {
    LocalisationFacade& facade = Lasting<LocalisationFacade>();
    // `LoadTable` sets the table even when reading fails, so loading is not tried again. It also
    // has to be set before `Reinitialize`, whose refresh event may lead listeners back here.
    if (facade._localisationTable == nullptr) {
        Facades<LocalisationFacade>::Register(&facade);
        facade.LoadTable();
        facade.Reinitialize();
    }
    return facade;
}

void LocalisationFacade::LoadTable() {
    // The path serves only the error message below; the text itself comes through `Resources`.
    const std::optional<std::filesystem::path> file = ContentFolder::Find("texts", TABLE_NAME, {".json", ".txt"});
    std::optional<Json> document;
    std::string problem = fmt::format("it has no \"{}\" object", TABLE_NAME);
    try {
        document = Extensions::LoadJson(Resources::LoadText(TABLE_NAME).value_or(""));
    } catch (const std::exception& error) {
        problem = error.what();
    }
    const Json* table = document ? Extensions::JsonAtPath(&*document, TABLE_NAME) : nullptr;
    _localisationTable = std::make_shared<const Json>(table != nullptr ? *table : Json::object());
    if (table == nullptr) {
        const std::filesystem::path named = file.value_or(ContentFolder::Root() / "texts" / TABLE_NAME);
        engine::Log::Error("[LocalisationFacade] The table {} cannot be read: {}", named.string(),
                           file ? problem : "it is missing");
    }
}

void LocalisationFacade::Reinitialize() {
    // Starting from the unpatched table and merging before the list is read lets a patch supply
    // the languages if none are known yet.
    _localisation = _localisationTable;
    ApplyPatchData();
    const std::string list = Extensions::TryGetString(Extensions::TryGet(_localisation.get(), "Languages"), "list");
    if (_availableLanguages.empty() && !list.empty()) {
        _availableLanguages = Strings::Split(list, '|');
    }
    if (_defaultLanguage.empty()) {
        SetDefaultLanguage();
    }
    Log(fmt::format("Default language code [{}].", _defaultLanguage));
    DetectLanguage();
}

void LocalisationFacade::SetDefaultLanguage() {
    // In order of preference: a list with EN_UK but no EN gives EN_UK. With neither, the default
    // stays empty and the next `Reinitialize` tries again.
    for (const char* candidate : DEFAULT_LANGUAGES) {
        if (Contains(_availableLanguages, candidate)) {
            _defaultLanguage = candidate;
            Log(fmt::format("[LocalisationFacade] Setting default language to '{}'", candidate));
            return;
        }
    }
    engine::Log::Warning("[LocalisationFacade] Failed to set a valid default language");
}

void LocalisationFacade::DetectLanguage() {
    Log(fmt::format("looking for language on device: \nLANGUAGE ID: {} \nLANGUAGE: {} \n REGION: {} \n"
                    " CURRENCY CODE: {} \n CURRENCY SYMBOL: {}",
                    Locale::Identifier(), Locale::Language(), Locale::Region(), Locale::CurrencyCode(),
                    Locale::CurrencySymbol()));
    const std::string code = GetLanguageCode(Locale::Identifier()).value_or(_defaultLanguage);
    TellOfMissingLanguage(_forcedLanguage.empty() ? Locale::Identifier() : _forcedLanguage, code);
    // This setter does not check the list, so a known language missing from it is still taken and
    // each key falls back by itself.
    _language(code);
}

// With EN as the default, "sw_KE" is unknown, becomes EN and is reported; "en_GB" also becomes EN
// but is not, being English already. "pl_PL" is reported if the list lacks PL.
void LocalisationFacade::TellOfMissingLanguage(const std::string& wanted, const std::string& code) {
    // A language that the game does not know becomes the default one; one that it knows may have no texts here.
    const bool isDefaulted = code == _pDefaultLanguage() && !Strings::ToLower(wanted).starts_with("en");
    // The flag is flipped last, so only a case worth reporting uses up the single warning.
    if (_availableLanguages.empty() || (!isDefaulted && Contains(_availableLanguages, code)) ||
        std::exchange(_hasToldOfMissingLanguage, true)) {
        return;
    }
    engine::Log::Warning("[LocalisationFacade] There are no texts in \"{}\", so the game is in {}", wanted,
                         _pDefaultLanguage());
}

void LocalisationFacade::_language(const std::string& code) {
    if (code != _currentLanguage) {
        _currentLanguage = code;
        // Both the code and the casing rules are in place before listeners rebuild their texts;
        // Turkish pairs i with a dotted capital.
        Unicode::UseTurkishCasing(code == "TR");
        _pOnTextRefresh.Raise();
    }
}

void LocalisationFacade::language(const std::string& code) {
    if (Contains(_availableLanguages, code)) {
        _language(code);
    } else {
        Log(fmt::format("Cannot set language to '{}' because it is not in available list of languages", code));
    }
}

std::string LocalisationFacade::_pDefaultLanguage() {
    return _defaultLanguage.empty() ? DEFAULT_LANGUAGES[0] : _defaultLanguage;
}

void LocalisationFacade::ForceLanguage(const std::string& code) {
    // An empty code hands the choice back to the device.
    _forcedLanguage = code;
    Reinitialize();
}

void LocalisationFacade::ApplyPatch(const Json& patch) {
    if (patch.is_object()) {
        // This pair nests inside a caller's own: a lone patch is applied at once, one in a batch
        // waits for the outer end.
        BeginPatches();
        const Json* texts = Extensions::TryGet(&patch, TABLE_NAME);
        _localisationPatchData =
            std::make_shared<const Json>(Extensions::MergeJsonObjects(_localisationPatchData.get(), texts));
        EndPatches();
    }
}

void LocalisationFacade::ApplyPatchData() {
    if (_localisationPatchData != nullptr) {
        // A new table takes the old one's place, so nodes handed out earlier go on reading the one
        // they hold, without the patch.
        _localisation = std::make_shared<const Json>(
            Extensions::MergeJsonObjects(_localisation.get(), _localisationPatchData.get()));
        _pOnTextRefresh.Raise();
    }
}

std::optional<std::string> LocalisationFacade::GetLanguageCode(std::string_view identifier) {
    const std::string_view wanted = _forcedLanguage.empty() ? identifier : _forcedLanguage;
    if (wanted.empty()) {
        return std::nullopt;
    }
    Log(fmt::format("Language code received [{}]", wanted));
    const std::string code = CodeOf(wanted);
    Log(fmt::format("Language code returned [{}]", code));
    return code;
}

std::string LocalisationFacade::GetLanguageCode(eSystemLanguage systemLanguage) {
    if (!_forcedLanguage.empty()) {
        // Has a value, since only an empty code yields none.
        return *GetLanguageCode(_forcedLanguage);
    }
    for (const LanguageNames& language : LANGUAGES) {
        // Two rows carry UNKNOWN; without the second test it would give AE.
        if (language.systemLanguage == systemLanguage && systemLanguage != eSystemLanguage::UNKNOWN) {
            return language.code;
        }
    }
    return _pDefaultLanguage();
}

void LocalisationFacade::Log(std::string_view message) {
    if (DO_DEBUG) {
        engine::Log::Info("LocalisationFacade: {}", message);
    }
}
