/*
 * Covers what the engine asks of the machine and its user: locale names, settings files, child
 * processes and achievements. The settings test writes real files and the process test runs a real
 * program, so both depend on folders that the test kit provides.
 */
#include "engine/device/Folders.h"
#include "engine/device/Locale.h"
#include "engine/device/Process.h"
#include "engine/device/Settings.h"
#include "engine/device/Social.h"
#include "engine/web/Reachability.h"
#include "support/TestKit.h"

#include <fstream>
#include <thread>

TEST(Locale, StripsEncodingAndModifier) {
    const std::vector<std::tuple<std::string, std::string, eSystemLanguage>> cases{
        {"es_MX.UTF-8", "es_MX", eSystemLanguage::SPANISH},       {"de_DE@euro", "de_DE", eSystemLanguage::GERMAN},
        {"zh-tw", "zh_TW", eSystemLanguage::CHINESE_TRADITIONAL}, {"RU", "ru", eSystemLanguage::RUSSIAN},
        {"C.UTF-8", "en_US", eSystemLanguage::ENGLISH},           {"eo", "eo", eSystemLanguage::UNKNOWN},
    };
    // C stands for no particular language and falls back to English, while an unknown language
    // keeps its identifier.
    for (const auto& [name, identifier, language] : cases) {
        Locale::Override(name);
        EXPECT_EQ(Locale::Identifier(), identifier);
        EXPECT_EQ(Locale::SystemLanguage(), language) << name;
    }
}

TEST(Settings, ThePlayersFileOverridesSingleValues) {
    LogCapture log;
    AddContent("settings/Network.json", R"({"reachability": "VERIFIED", "tries": 3, "wait": 1.5})");
    // The stream below does not create folders. It is a temporary, so the file is written and
    // closed before the first setting is read.
    std::filesystem::create_directories(Folders::Persistent() / "settings");
    std::ofstream(Folders::Persistent() / "settings/Network.json") << R"({"reachability": "offline", "tries": "x"})";

    EXPECT_EQ(Reachability::Status(), eReachability::OFFLINE);
    EXPECT_EQ(Settings::GetFloat("Network.wait"), 1.5f);
    EXPECT_EQ(Settings::GetString("Nowhere.name", "fallback"), "fallback");
    // The player's text is no number, so the content's 3 holds and the error names the player's
    // file. The wait is absent from that file and also comes from the content.
    EXPECT_EQ(Settings::GetInt("Network.tries"), 3);
    EXPECT_TRUE(log.TookError("user/settings/Network.json"));
}

TEST(Process, PassesArgumentsWithoutAShell) {
    // A shell would split this name at the spaces and the semicolon and run the part in brackets;
    // the test wants one file with exactly this name.
    const std::filesystem::path file = TestFolder() / "a b; $(false)";
    const std::unique_ptr<Process> touch = Process::Start("touch", {file.string()});
    // The loop below would use a null pointer if the start failed.
    ASSERT_TRUE(touch);
    while (!touch->HasExited()) {
        std::this_thread::yield();
    }
    EXPECT_EQ(touch->ExitCode(), 0);
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_FALSE(Process::Start("/no/such/program"));
}

TEST(Social, TakesReportsOnlyFromASignedInUser) {
    std::vector<bool> results;
    const auto note = [&](bool hasSucceeded) { results.push_back(hasSucceeded); };
    Social::ReportProgress("Marathon", 90, note);
    Social::Authenticate(note);
    Social::ReportProgress(std::nullopt, 50, note);
    Social::ReportProgress("Marathon", 50, note);
    Social::ReportProgress("Marathon", 20, note);
    EXPECT_EQ(results, (std::vector{false, true, false, true, true}));

    double percent = 0;
    Social::LoadAchievements([&](const std::vector<SocialAchievement>& all) { percent = all.at(0).percent; });
    // The later report of 20 succeeded without lowering the progress, and the 90 sent before
    // signing in left no trace.
    EXPECT_EQ(percent, 50);
}
