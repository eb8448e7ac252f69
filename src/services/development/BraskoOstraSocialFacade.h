#pragma once

#include "engine/Engine.h"
#include "engine/device/Social.h"

/// Game services by the engine's own social interface, for the development back-end. Whoever signed in once is signed
/// in again at each start.
class BraskoOstraSocialFacade {
public:
    static inline Event<> OnSignedIn;
    static inline Event<> OnSignedOut;

    static bool _pIsSignedIn() { return Social::IsAuthenticated(); }

    static void Initialize(const Callback<>& onResult = {});
    /// `onResult` comes after a failure too.
    static void SignIn(const Callback<>& onResult);
    /// The engine's interface has no way to sign out.
    static void SignOut() {}
    static void RaiseSignedOut();

    static void ReportAchievementProgress(const std::optional<std::string>& achievementID, double progress,
                                          const Callback<bool>& onResult = {});
    static void ReportLeaderboardScore(const std::string& leaderboardID, std::int64_t score,
                                       const Callback<bool>& onResult = {});
    static void ShowAchievementsUI() { Social::ShowAchievements(); }
    static void ShowLeaderboardUI() { Social::ShowLeaderboards(); }

private:
    static void LoadAchievementDescriptions(const Callback<>& onResult);
    static void LoadAchievements(const Callback<>& onResult);
    static void RaiseSignedIn();

    static inline std::vector<SocialAchievementDescription> _achievementDescriptions;
    static inline std::vector<SocialAchievement> _achievements;
};
