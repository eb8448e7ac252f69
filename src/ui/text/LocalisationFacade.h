#pragma once

#include "engine/device/Locale.h"
#include "foundation/flow/JobCounter.h"
#include "ui/text/LocalisationNode.h"

/// Answers every text that the game shows, from the table "localisation", in the language of the device.
class LocalisationFacade : public LocalisationNode {
public:
    static constexpr bool DO_DEBUG = true;
    static constexpr const char* INVALID_STRING = "INVALID";
    static constexpr const char* OVERRIDE_COLOUR = "C90020";
    static constexpr const char* OVERRIDE_TEMPLATE = "[{0}]{1}[-]";

    /// Loads the table on first use.
    static LocalisationFacade& Instance();

    const std::string& _language() const { return _currentLanguage; }
    /// Takes any code; a key that lacks it falls back to the default language.
    void _language(const std::string& code);
    const std::string& language() const { return _currentLanguage; }
    /// Takes only a code of the table's list.
    void language(const std::string& code);
    const std::vector<std::string>& availableLanguages() const { return _availableLanguages; }
    static std::string _pDefaultLanguage();

    /// Takes the place of the device's language.
    void ForceLanguage(const std::string& code);
    void Reinitialize();

    /// Patches applied between these two change the table once, at the end.
    void BeginPatches() { _patchJobs.BeginJob(); }
    void EndPatches() { _patchJobs.EndJob(); }
    /// Merges a document of the table's own shape into it.
    void ApplyPatch(const Json& patch);

    /// The game's code for a locale such as "de_AT"; none for an empty one.
    static std::optional<std::string> GetLanguageCode(std::string_view identifier);
    static std::string GetLanguageCode(eSystemLanguage systemLanguage);
    bool _pIsRightToLeftLanguage() const { return false; }
    static std::string FixRightToLeftText(std::string text, int /*maxCharactersPerLine*/, bool /*ignoreNumbers*/) {
        return text;
    }

    static void Log(std::string_view message);
    void AddDebugMenu();

    static inline Event<> _pOnTextRefresh;
    // Aids to finding texts that overflow or are not localised.
    static inline bool DO_DOUBLE_TEXT = false;
    static inline bool DO_OVERRIDE_TEXT_COLOUR = false;
    static inline bool SHOW_LOCALISATION_NODES = false;

private:
    void LoadTable();
    void ApplyPatchData();
    void SetDefaultLanguage();
    void DetectLanguage();
    void TellOfMissingLanguage(const std::string& wanted, const std::string& code);

    static inline std::string _defaultLanguage;
    static inline std::string _forcedLanguage;

    std::string _currentLanguage;
    std::vector<std::string> _availableLanguages;
    std::shared_ptr<const Json> _localisationTable;
    std::shared_ptr<const Json> _localisationPatchData;
    BraskoEngine::JobCounter _patchJobs{Callback<>(this, &LocalisationFacade::ApplyPatchData)};
    bool _isDebugMenuAdded = false;
    bool _hasToldOfMissingLanguage = false;
};
