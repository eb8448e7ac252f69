/*
 * Holds the ids that the SDK needs and the calls that use them. An Achievements value is an index
 * into achievementIds, whose size comes from the last enumerator, BodyCount3: 19 + 1 = 20 entries.
 * A new achievement therefore needs an enumerator, an id and a table entry at the same position,
 * and the size must follow if it becomes the last. Too few entries would leave null pointers at
 * the end, from which GetAchievementId cannot build a string.
 */
#pragma once

#include "engine/Engine.h"
#include "services/game_services/Achievements.h"

#include <array>

/// The device's game services: it gives the SDK the ids of this game's achievements and leaderboard.
class OrvikSocialService {
public:
    /// The game-services project's id of each achievement.
    struct AchievementIds {
        // These strings go to the SDK as they stand, so they have to match the ids set up there;
        // the constants' names matter to this code alone.
        static constexpr const char* PROMOTION_1 = "ostra-achieve-pro1";
        static constexpr const char* PROMOTION_2 = "ostra-achieve-pro2";
        static constexpr const char* PROMOTION_3 = "ostra-achieve-pro3";
        static constexpr const char* RECRUITMENT_1 = "ostra-achieve-rec1";
        static constexpr const char* RECRUITMENT_2 = "ostra-achieve-rec2";
        static constexpr const char* RECRUITMENT_3 = "ostra-achieve-rec3";
        static constexpr const char* TRAINING_1 = "ostra-achieve-tra1";
        static constexpr const char* TRAINING_2 = "ostra-achieve-tra2";
        static constexpr const char* TRAINING_3 = "ostra-achieve-tra3";
        static constexpr const char* BALLISTICS_1 = "ostra-achieve-bal1";
        static constexpr const char* BALLISTICS_2 = "ostra-achieve-bal2";
        static constexpr const char* BALLISTICS_3 = "ostra-achieve-bal3";
        static constexpr const char* GADGETS_1 = "ostra-achieve-gad1";
        static constexpr const char* GADGETS_2 = "ostra-achieve-gad2";
        static constexpr const char* MARATHON_1 = "ostra-achieve-mar1";
        static constexpr const char* MARATHON_2 = "ostra-achieve-mar2";
        static constexpr const char* MARATHON_3 = "ostra-achieve-mar3";
        static constexpr const char* BODY_COUNT_1 = "ostra-achieve-bod1";
        static constexpr const char* BODY_COUNT_2 = "ostra-achieve-bod2";
        static constexpr const char* BODY_COUNT_3 = "ostra-achieve-bod3";
    };

    /// Whether a sign-in succeeded.
    static inline Event<bool> OnGPGSLogin;
    // Static like OnGPGSLogin, so listeners can subscribe without first asking for the instance.
    static inline Event<> OnGPGSLogout;

    static OrvikSocialService& Instance() { return Lasting<OrvikSocialService>(); }

    // Gadgets1, for example, is 12, and entry 12 of the table is "ostra-achieve-gad1".
    std::string GetAchievementId(Achievements achievement) const;
    // Returns before the outcome is known; listen to OnGPGSLogin for it.
    void LoginToGPGS();
    bool IsLoggedinToGPGS() const;
    void LogoutFromGPGS();
    /// True when the player is signed in.
    bool ReportProgress(Achievements achievement, double progress);
    void ShowAchievements();
    void SetPlayerScore(std::int64_t score);
    void ShowLeaderboard();

private:
    /// In the order of `Achievements`.
    std::array<const char*, static_cast<std::size_t>(Achievements::BodyCount3) + 1> achievementIds{
        AchievementIds::PROMOTION_1,   AchievementIds::PROMOTION_2,   AchievementIds::PROMOTION_3,
        AchievementIds::RECRUITMENT_1, AchievementIds::RECRUITMENT_2, AchievementIds::RECRUITMENT_3,
        AchievementIds::TRAINING_1,    AchievementIds::TRAINING_2,    AchievementIds::TRAINING_3,
        AchievementIds::BALLISTICS_1,  AchievementIds::BALLISTICS_2,  AchievementIds::BALLISTICS_3,
        AchievementIds::GADGETS_1,     AchievementIds::GADGETS_2,     AchievementIds::MARATHON_1,
        AchievementIds::MARATHON_2,    AchievementIds::MARATHON_3,    AchievementIds::BODY_COUNT_1,
        AchievementIds::BODY_COUNT_2,  AchievementIds::BODY_COUNT_3};
    // One leaderboard serves both SetPlayerScore and ShowLeaderboard, so the score sent is the
    // score shown there.
    std::string leaderboardId = "ostra-leaders-exp1";
};
