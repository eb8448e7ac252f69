/*
 * Stands in for an online service with one LocalUser, held in Lasting, that all the methods share.
 * Authenticate must come first, because both reports go through KeepBest, which refuses them until
 * then. The loaders build a list from the stored map, in the order of the ids, and hand it to the
 * callback before they return.
 */
#include "engine/device/Social.h"

#include "engine/core/Lasting.h"
#include "engine/core/Log.h"

#include <map>

namespace engine {
namespace {

struct LocalUser {
    bool isAuthenticated = false;
    std::map<std::string, double> achievements;
    std::map<std::string, std::int64_t> scores;
};

template <class Value>
bool KeepBest(std::map<std::string, Value>& best, const std::string& id, Value value) {
    if (!Social::IsAuthenticated() || id.empty()) {
        return false;
    }
    // try_emplace stores a first report as it is, so even a first score of -5 is kept, and leaves
    // an older entry alone. Reports of 40 and then 25 leave 40, and the second still counts as a
    // success.
    Value& kept = best.try_emplace(id, value).first->second;
    kept = std::max(kept, value);
    return true;
}

} // namespace

bool Social::IsAuthenticated() {
    return Lasting<LocalUser>().isAuthenticated;
}

void Social::Authenticate(const Callback<bool>& onResult) {
    Lasting<LocalUser>().isAuthenticated = true;
    onResult(true);
}

void Social::LoadAchievementDescriptions(const Callback<const std::vector<SocialAchievementDescription>&>& onLoaded) {
    std::vector<SocialAchievementDescription> descriptions;
    for (const auto& [id, percent] : Lasting<LocalUser>().achievements) {
        descriptions.push_back({id, id});
    }
    // The list is local, so a callback that needs it later has to copy it.
    onLoaded(descriptions);
}

void Social::LoadAchievements(const Callback<const std::vector<SocialAchievement>&>& onLoaded) {
    std::vector<SocialAchievement> achievements;
    for (const auto& [id, percent] : Lasting<LocalUser>().achievements) {
        achievements.push_back({id, percent});
    }
    onLoaded(achievements);
}

void Social::ReportProgress(const std::optional<std::string>& id, double percent, const Callback<bool>& onResult) {
    // An absent id becomes the empty one, which KeepBest refuses.
    onResult(KeepBest(Lasting<LocalUser>().achievements, id.value_or(""), percent));
}

void Social::ReportScore(const std::string& leaderboard, std::int64_t score, const Callback<bool>& onResult) {
    onResult(KeepBest(Lasting<LocalUser>().scores, leaderboard, score));
}

void Social::ShowAchievements() {
    Log::Info("[Social] Achievements:");
    for (const auto& [id, percent] : Lasting<LocalUser>().achievements) {
        Log::Info("[Social] {}: {} %", id, percent);
    }
}

void Social::ShowLeaderboards() {
    Log::Info("[Social] Leaderboards:");
    for (const auto& [id, score] : Lasting<LocalUser>().scores) {
        Log::Info("[Social] {}: {}", id, score);
    }
}

} // namespace engine
