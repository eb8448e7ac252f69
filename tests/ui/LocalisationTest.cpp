/*
 * Checks how texts are looked up by key and language, how labels follow the language, and how
 * patches and faulty tables are handled. Most tests go through Start, which lays down a small
 * table and sets the locale before it asks for the facade, so that a facade made by that call
 * finds both. Labels are then built from a template with a key and read back as plain text.
 */
#include "devtools/debug_menu/BraskoDebugMenuManager.h"
#include "engine/canvas/Label.h"
#include "engine/device/Locale.h"
#include "support/TestKit.h"
#include "ui/text/LocalisationFacade.h"

#include <nlohmann/json.hpp>

namespace {

LocalisationFacade& Start(std::string_view locale) {
    // Each key has its own gap: QUIT lacks German, ODD has neither German nor English, and BUY
    // sits one level deeper.
    AddContent("texts/localisation.json", R"({"localisation": {"Languages": {"list": "EN|DE"},
        "PLAY": {"EN": "Play", "DE": "Los"}, "QUIT": {"EN": "Quit"}, "ODD": {"FR": "Bizarre"},
        "Shop": {"BUY": {"EN": "Buy"}}}})");
    Locale::Override(locale);
    return LocalisationFacade::Instance();
}

// The label starts as "-", which shows later whether the localiser wrote anything.
Label& MakeLabel(std::string_view key) {
    const auto json =
        fmt::format(R"({{"use": "UI/Body", "set": {{"Label.text": "-", "BraskoNGUILocalize.key": "{}"}}}})", key);
    return *MakeObject(json)->GetComponent<Label>();
}

TEST(Localisation, TurnsLocalesIntoLanguageCodes) {
    Start("en_US");
    // The region counts only for es_MX; es_AR is plain ES. Japanese becomes JP, not JA, and an
    // unknown locale becomes EN.
    const std::pair<const char*, const char*> cases[] = {{"de_AT", "DE"}, {"pt_BR", "PT"}, {"es_MX", "ES_MX"},
                                                         {"es_ES", "ES"}, {"es_AR", "ES"}, {"ja_JP", "JP"},
                                                         {"en_GB", "EN"}, {"xx", "EN"}};
    for (const auto& [locale, code] : cases) {
        EXPECT_EQ(LocalisationFacade::GetLanguageCode(locale), code) << locale;
    }
}

TEST(Localisation, FallsBackKeyByKey) {
    const LocalisationFacade& texts = Start("de_DE");
    EXPECT_EQ(texts.GetString("PLAY"), "Los");
    EXPECT_EQ(texts.GetString("QUIT"), "Quit");
    // A key that exists but has neither German nor English gives "INVALID"; one that doesn't exist
    // gives no value.
    EXPECT_EQ(texts.GetString("ODD"), "INVALID");
    EXPECT_EQ(texts.GetString("Shop.BUY"), "Buy");
    EXPECT_EQ(texts.GetString("NOTHING"), std::nullopt);
}

TEST(Localisation, AMissingTableIsAnEmptyOneWithOneError) {
    HideGameContent();
    LogCapture log;
    EXPECT_EQ(LocalisationFacade::Instance().GetString("PLAY"), std::nullopt);
    EXPECT_EQ(LocalisationFacade::Instance().GetString("QUIT"), std::nullopt);
    // Two lookups but one error: the table isn't tried again for each key. The empty text counts
    // errors of any wording.
    EXPECT_EQ(log.TookErrors(""), 1);
}

TEST(Localisation, LabelsFollowTheLanguageWhileActive) {
    LocalisationFacade& texts = Start("en_US");
    const Label& shown = MakeLabel("PLAY");
    const Label& hidden = MakeLabel("PLAY");
    hidden.Owner().SetActive(false);
    texts.language("DE");
    // KO is not in the table's list, so German stays. Had it been taken, PLAY would have fallen
    // back to the English "Play".
    texts.language("KO");
    EXPECT_EQ(shown.Text(), "Los");
    EXPECT_EQ(hidden.Text(), "Play");
    // An inactive label misses the change and catches up when it is switched on again.
    hidden.Owner().SetActive(true);
    EXPECT_EQ(hidden.Text(), "Los");
    // An unknown key is shown as it is, while an empty key leaves the label's text alone.
    EXPECT_EQ(MakeLabel("NOTHING").Text(), "NOTHING");
    EXPECT_EQ(MakeLabel("").Text(), "-");
}

TEST(Localisation, PatchesRefreshOnceAndSurviveAForcedLanguage) {
    LocalisationFacade& texts = Start("en_US");
    int refreshes = 0;
    const auto listener = LocalisationFacade::_pOnTextRefresh.Subscribe([&] { ++refreshes; });
    // Two patches inside one bracket cause a single refresh, at some point before EndPatches
    // returns.
    texts.BeginPatches();
    texts.ApplyPatch(Json::parse(R"({"localisation": {"QUIT": {"DE": "Ende"}}})"));
    texts.ApplyPatch(Json::parse(R"({"localisation": {"PLAY": {"EN": "Go"}}})"));
    texts.EndPatches();
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(texts.GetString("PLAY"), "Go");
    // The listener writes to a local variable, so it must be gone before the test ends.
    LocalisationFacade::_pOnTextRefresh.Unsubscribe(listener);

    texts.AddDebugMenu();
    const Ref menu = BraskoDebugMenuManager::_pInstance();
    menu->OnShow();
    // Each press opens the next menu, so the last button is looked up afresh every time. The final
    // press forces German.
    for (const char* expected : {"LOCALISATION FACADE", "LANGUAGES", "DE"}) {
        const auto button = menu->_pCurrentMenu()->_pButtons().back();
        ASSERT_EQ(button->_pText(), expected);
        button->Press();
    }
    // This text came only from the patch; without it the forced language would give the English
    // "Quit".
    EXPECT_EQ(texts.GetString("QUIT"), "Ende");
}

} // namespace

TEST(Localisation, SaysOnceWhenALanguageHasNoTexts) {
    // FR counts as a language without texts although ODD has a French one: the table's list names
    // only EN and DE.
    const std::pair<const char*, int> cases[] = {{"en_GB", 0}, {"de_DE", 0}, {"xx", 1}, {"fr_FR", 1}};
    for (const auto& [locale, warnings] : cases) {
        // Each locale runs in a child process, so what it does to the facade stays there. The
        // result comes back as the exit code, and _Exit skips the destructors. Reinitialize must
        // not repeat the warning, hence 1 and not 2.
        EXPECT_EXIT(
            {
                LogCapture log;
                LocalisationFacade& texts = Start(locale);
                texts.Reinitialize();
                int told = 0;
                for (const LogLine& line : log.Lines()) {
                    told += line.text.find("There are no texts in") != std::string::npos;
                }
                // The default language stands in.
                const bool isInEnglish = warnings == 0 || texts.GetString("PLAY") == "Play";
                std::_Exit(told == warnings && isInEnglish ? 0 : 1);
            },
            testing::ExitedWithCode(0), "")
            << locale;
    }
}

TEST(Localisation, ABrokenTableIsNamedByItsFile) {
    // The JSON breaks off after the key, so it can't be parsed. Lookups then find nothing, as with
    // a missing table.
    AddContent("texts/localisation.json", R"({"localisation": {"PLAY": )");
    LogCapture log;
    EXPECT_EQ(LocalisationFacade::Instance().GetString("PLAY"), std::nullopt);
    EXPECT_EQ(log.TookErrors("texts/localisation.json"), 1);
}
