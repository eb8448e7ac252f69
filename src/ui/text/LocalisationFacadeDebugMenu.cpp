/*
 * Builds the debug page for localisation: toggles for the display flags, a button per available
 * language and a summary of the device's locale. The language buttons go through `ForceLanguage`,
 * so they rebuild the patched table and detect again.
 */
#include "devtools/debug_menu/BraskoDebugMenuManager.h"
#include "engine/device/Locale.h"
#include "ui/text/LocalisationFacade.h"

namespace {

/// A button that flips a flag, labelled with what a press would do.
void AddToggle(BraskoDebugMenu& page, bool& flag, const char* textWhileSet, const char* textWhileClear) {
    // Both functions hold the flag by reference, so it must outlive the page, as the static flags
    // passed here do.
    page.AddButton([&flag, textWhileSet, textWhileClear] { return flag ? textWhileSet : textWhileClear; },
                   [&flag] { flag = !flag; });
}

std::string DescribeLanguage() {
    return fmt::format("Lang: {}\nLANGUAGE ID: {}\nLANGUAGE: {}\nREGION: {}\nCURRENCY CODE: {}\nCURRENCY SYMBOL: {}",
                       LocalisationFacade::Instance().language(), Locale::Identifier(), Locale::Language(),
                       Locale::Region(), Locale::CurrencyCode(), Locale::CurrencySymbol());
}

} // namespace

void LocalisationFacade::AddDebugMenu() {
    if (std::exchange(_isDebugMenuAdded, true)) {
        return;
    }
    const auto languages = std::make_shared<BraskoDebugMenu>("LANGUAGES");
    for (const std::string& code : _availableLanguages) {
        languages->AddButton(code, [this, code] { ForceLanguage(code); });
    }
    const auto page = std::make_shared<BraskoDebugMenu>("LOCALISATION FACADE");
    AddToggle(*page, SHOW_LOCALISATION_NODES, "SHOW LOCALISED TEXT", "SHOW LOCALISATION NODES");
    AddToggle(*page, DO_OVERRIDE_TEXT_COLOUR, "NORMAL TEXT COLOUR", "OVERRIDE TEXT COLOUR");
    page->AddButton(languages);
    page->AddInfoTextFunction(&DescribeLanguage, false);
    BraskoDebugMenuManager::RegisterRootDebugMenu(page);
    // Sets the language again, so one chosen through `language` gives way to the forced or
    // detected one.
    DetectLanguage();
}
