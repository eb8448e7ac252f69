#pragma once

#include "engine/Engine.h"

namespace Kestrow::QexPlugins {

/// The SDK's game services: sign-in, achievements and leaderboards.
class QexSocial {
public:
    class SocialDelegate;

    /// Offline it fails at once; with `force` it then tells the player why.
    static void SignIn(bool force, Callback<bool> onResult);
    /// Offline it tells the player, who stays signed in, and is done at once.
    static void SignOut(Callback<> onDone);
    static bool IsSignedIn();

    static void ReportProgress(const std::string& achievementId, double progress);
    static void SetPlayerScore(std::int64_t score, const std::string& leaderboardId);
    static void ShowLeaderboard(const std::string& leaderboardId);
    static void ShowAchievements();

private:
    static void InformNoInternet();
    /// False, with the notice, when the player is neither online nor signed in.
    static bool CheckCanShowView();

    static inline Callback<bool> _onSignIn;
    static inline Callback<> _onSignOut;
};

} // namespace Kestrow::QexPlugins
