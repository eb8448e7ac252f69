/*
 * Signs in through the engine's social interface and then loads the achievement descriptions and
 * the achievements, one after the other, before announcing the sign-in. The loaded lists are
 * static and so shared by all callers. A saved flag, set after a complete sign-in and cleared by
 * RaiseSignedOut, decides whether Initialize signs in by itself.
 */
#include "services/development/BraskoOstraSocialFacade.h"

#include "foundation/storage/PlayerPrefsUtils.h"

namespace {

constexpr const char* SAVE_KEY_AUTO_SIGN_IN = "GSAS";

} // namespace

void BraskoOstraSocialFacade::Initialize(const Callback<>& onResult) {
    if (PlayerPrefsUtils::GetBool(SAVE_KEY_AUTO_SIGN_IN)) {
        SignIn(onResult);
    } else {
        // With no sign-in to wait for, the caller is answered immediately.
        onResult();
    }
}

void BraskoOstraSocialFacade::SignIn(const Callback<>& onResult) {
    Social::Authenticate([onResult](bool success) {
        if (success) {
            LoadAchievementDescriptions(onResult);
        } else {
            // The saved flag is left alone, so an automatic sign-in that fails is tried again at
            // the next start.
            onResult();
        }
    });
}

void BraskoOstraSocialFacade::LoadAchievementDescriptions(const Callback<>& onResult) {
    Social::LoadAchievementDescriptions([onResult](const std::vector<SocialAchievementDescription>& descriptions) {
        _achievementDescriptions = descriptions;
        LoadAchievements(onResult);
    });
}

void BraskoOstraSocialFacade::LoadAchievements(const Callback<>& onResult) {
    Social::LoadAchievements([onResult](const std::vector<SocialAchievement>& achievements) {
        _achievements = achievements;
        // Runs before onResult, so OnSignedIn listeners hear first, with both lists already
        // filled.
        RaiseSignedIn();
        onResult();
    });
}

void BraskoOstraSocialFacade::RaiseSignedIn() {
    PlayerPrefsUtils::SetBool(SAVE_KEY_AUTO_SIGN_IN, true);
    OnSignedIn.Raise();
}

void BraskoOstraSocialFacade::RaiseSignedOut() {
    PlayerPrefsUtils::SetBool(SAVE_KEY_AUTO_SIGN_IN, false);
    OnSignedOut.Raise();
}

void BraskoOstraSocialFacade::ReportAchievementProgress(const std::optional<std::string>& achievementID,
                                                        double progress, const Callback<bool>& onResult) {
    Social::ReportProgress(achievementID, progress, onResult);
}

void BraskoOstraSocialFacade::ReportLeaderboardScore(const std::string& leaderboardID, std::int64_t score,
                                                     const Callback<bool>& onResult) {
    Social::ReportScore(leaderboardID, score, onResult);
}
