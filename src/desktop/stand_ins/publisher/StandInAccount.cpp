/*
 * Keeps the player's consent, sign-in, score and achievements in one account, and offers them to
 * the game as two Java objects. The account is read from its file on first use and held in memory
 * from then on. Setters go through Keep, which writes the file only when a value changes. The
 * achievement and leaderboard cards are filled from the same account.
 */
#include "desktop/stand_ins/publisher/StandInAccount.h"

#include "desktop/stand_ins/publisher/PublisherStandIn.h"
#include "desktop/stand_ins/publisher/StandInCard.h"
#include "engine/canvas/Label.h"
#include "engine/core/Strings.h"
#include "engine/device/Folders.h"
#include "shell/files/FileHelper.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr double COMPLETE_PERCENT = 100;

struct Account {
    /// Empty until the player has answered.
    std::string consent;
    bool isSignedIn = false;
    std::int64_t score = 0;
    std::map<std::string, double> achievementPercents;
};

// A key that the file lacks takes its default, so a field can be added here and older files still
// load.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Account, consent, isSignedIn, score, achievementPercents)

fs::path AccountFile() {
    return Folders::Persistent() / "publisher.json";
}

// A file that cannot be opened gives an empty account without a warning. Text that is not JSON, or
// a value of the wrong type, throws and gives an empty account with one.
Account Load() {
    std::ifstream file(AccountFile());
    try {
        return file ? nlohmann::json::parse(file).get<Account>() : Account();
    } catch (const nlohmann::json::exception& error) {
        Log::Warning("[PublisherStandIn] {} is damaged, and starts afresh: {}", AccountFile().string(), error.what());
        return {};
    }
}

// Loaded once, so a change made to the file while the game runs is not seen, and the next save
// replaces it.
Account& Current() {
    static Account account = Load();
    return account;
}

/// Replaced whole, so that a crash leaves either the old account or the new one.
void Save() {
    // A failed write is logged and goes no further. The new value stays in memory, and the next
    // change tries to write the whole account again.
    try {
        FileHelper::WriteBytes(AccountFile(), nlohmann::json(Current()).dump(2) + '\n');
    } catch (const std::system_error&) {
        Log::Error("[PublisherStandIn] {} cannot be written", AccountFile().string());
    }
}

// The field must be a part of Current(), because Save writes that account and not the field it was
// given.
template <class T>
void Keep(T& field, const T& value) {
    if (field != value) {
        field = value;
        Save();
    }
}

// Lower case makes "Yes" and "yes" the same stored answer. Forgetting the user passes an empty
// text, after which HasAnsweredConsent is false again.
void SetConsent(const std::string& consent) {
    Keep(Current().consent, Strings::ToLower(consent));
}

// The message is sent even if the player was signed in already, so each request gets its answer.
void SignIn(bool /*force*/) {
    Keep(Current().isSignedIn, true);
    PublisherStandIn::Send("OnSocialSignInSuccess");
}

void SignOut() {
    Keep(Current().isSignedIn, false);
    PublisherStandIn::Send("OnSocialSignOut");
}

// An achievement not seen before starts at 0, and progress never falls: 40 followed by 25 stays
// 40, and nothing is written.
void ReportProgress(const std::string& achievementId, double percent) {
    double& best = Current().achievementPercents[achievementId];
    Keep(best, std::max(best, percent));
}

void SetPlayerScore(std::int64_t score, const std::string& /*leaderboardId*/) {
    Keep(Current().score, std::max(Current().score, score));
}

void ShowAchievements() {
    const Ref<StandInCard> card = StandInCard::Show("Achievements");
    if (!card) {
        return;
    }
    // The rows are found by achievement id, so the card's objects must bear those names; an id
    // without a row is skipped. Progress of 99.5 still leaves a row locked.
    for (const auto& [id, percent] : Current().achievementPercents) {
        const Ref<SceneObject> row = card->Owner().Find("**/" + id);
        if (row && percent >= COMPLETE_PERCENT) {
            row->Find("Locked")->SetActive(false);
            row->Find("Earned")->SetActive(true);
        }
    }
}

void ShowLeaderboard(const std::string& /*leaderboardId*/) {
    if (const Ref<StandInCard> card = StandInCard::Show("Leaderboard")) {
        const std::string score = Strings::Grouped(static_cast<double>(Current().score));
        card->Owner().Find("**/Score")->GetComponent<Label>()->SetText(score);
    }
}

} // namespace

bool StandInAccount::HasAnsweredConsent() {
    return !Current().consent.empty();
}

JavaObject StandInAccount::CreatePrivacySettings() {
    return JavaObject("PrivacySettings")
        .Define("setConsent", &SetConsent)
        .Define("getConsentStr", [] { return Current().consent; })
        .Define("forgetUser", [] { SetConsent({}); });
}

JavaObject StandInAccount::CreateSocial() {
    return JavaObject("Social")
        .Define("signIn", &SignIn)
        .Define("signOut", &SignOut)
        .Define("isSignedIn", [] { return Current().isSignedIn; })
        .Define("reportProgress", &ReportProgress)
        .Define("setPlayerScore", &SetPlayerScore)
        .Define("showAchievements", &ShowAchievements)
        .Define("showLeaderboard", &ShowLeaderboard);
}
