#pragma once

#include "engine/core/Callback.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// How far the player has come with one achievement.
struct SocialAchievement {
    std::string id;
    double percent = 0;
};

/// What an achievement is called.
struct SocialAchievementDescription {
    std::string id;
    std::string title;
};

/// The engine's own achievements and leaderboards, for development: one local user, kept in memory. Callbacks run
/// inside the call. Reports fail until the user is authenticated, and for an absent id.
class Social {
public:
    static bool IsAuthenticated();
    static void Authenticate(const Callback<bool>& onResult);

    /// One for each achievement that was reported, titled by its id.
    static void LoadAchievementDescriptions(const Callback<const std::vector<SocialAchievementDescription>&>& onLoaded);
    static void LoadAchievements(const Callback<const std::vector<SocialAchievement>&>& onLoaded);
    /// These keep the best that was reported.
    static void ReportProgress(const std::optional<std::string>& id, double percent, const Callback<bool>& onResult);
    static void ReportScore(const std::string& leaderboard, std::int64_t score, const Callback<bool>& onResult);

    /// The two views are lists in the log.
    static void ShowAchievements();
    static void ShowLeaderboards();
};

} // namespace engine
