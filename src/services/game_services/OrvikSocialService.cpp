#include "services/game_services/OrvikSocialService.h"

#include "services/sdk/QexSocial.h"

using Kestrow::QexPlugins::QexSocial;

namespace {

/// The ids of the game-services project, in the order of `Achievements`.
constexpr std::array ACHIEVEMENT_IDS{
    "ostra-achieve-pro1", "ostra-achieve-pro2", "ostra-achieve-pro3", "ostra-achieve-rec1", "ostra-achieve-rec2",
    "ostra-achieve-rec3", "ostra-achieve-tra1", "ostra-achieve-tra2", "ostra-achieve-tra3", "ostra-achieve-bal1",
    "ostra-achieve-bal2", "ostra-achieve-bal3", "ostra-achieve-gad1", "ostra-achieve-gad2", "ostra-achieve-mar1",
    "ostra-achieve-mar2", "ostra-achieve-mar3", "ostra-achieve-bod1", "ostra-achieve-bod2", "ostra-achieve-bod3"};
constexpr const char* LEADERBOARD_ID = "ostra-leaders-exp1";

} // namespace

std::string OrvikSocialService::GetAchievementId(Achievements achievement) {
    return ACHIEVEMENT_IDS.at(static_cast<std::size_t>(achievement));
}

void OrvikSocialService::LoginToGPGS() {
    QexSocial::SignIn(/*force=*/true, [](bool isSignedIn) { OnGPGSLogin.Raise(isSignedIn); });
}

bool OrvikSocialService::IsLoggedinToGPGS() const {
    return QexSocial::IsSignedIn();
}

void OrvikSocialService::LogoutFromGPGS() {
    QexSocial::SignOut([listeners = OnGPGSLogout] { listeners.Raise(); });
}

bool OrvikSocialService::ReportProgress(Achievements achievement, double progress) {
    QexSocial::ReportProgress(GetAchievementId(achievement), progress);
    return QexSocial::IsSignedIn();
}

void OrvikSocialService::ShowAchievements() {
    QexSocial::ShowAchievements();
}

void OrvikSocialService::SetPlayerScore(std::int64_t score) {
    QexSocial::SetPlayerScore(score, LEADERBOARD_ID);
}

void OrvikSocialService::ShowLeaderboard() {
    QexSocial::ShowLeaderboard(LEADERBOARD_ID);
}
