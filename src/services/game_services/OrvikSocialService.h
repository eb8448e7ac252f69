#pragma once

#include "engine/Engine.h"
#include "services/game_services/Achievements.h"

/// The device's game services: it gives the SDK the ids of this game's achievements and leaderboard.
class OrvikSocialService {
public:
    /// Whether a sign-in succeeded.
    static inline Event<bool> OnGPGSLogin;
    static inline Event<> OnGPGSLogout;

    static OrvikSocialService& Instance() { return Lasting<OrvikSocialService>(); }
    static std::string GetAchievementId(Achievements achievement);

    void LoginToGPGS();
    bool IsLoggedinToGPGS() const;
    void LogoutFromGPGS();
    /// True when the player is signed in.
    bool ReportProgress(Achievements achievement, double progress);
    void ShowAchievements();
    void SetPlayerScore(std::int64_t score);
    void ShowLeaderboard();
};
