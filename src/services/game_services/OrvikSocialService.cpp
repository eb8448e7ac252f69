/*
 * Passes sign-in, achievement and leaderboard calls on to QexSocial, turning enum values into the
 * ids it expects. Sign-in and sign-out answer later through the static events, not through a
 * return value.
 */
#include "services/game_services/OrvikSocialService.h"

#include "services/sdk/QexSocial.h"

using Kestrow::QexPlugins::QexSocial;

std::string OrvikSocialService::GetAchievementId(Achievements achievement) const {
    // A value outside the table makes at() throw instead of reading past its end.
    return achievementIds.at(static_cast<std::size_t>(achievement));
}

void OrvikSocialService::LoginToGPGS() {
    QexSocial::SignIn(/*force=*/true, [](bool isSignedIn) { OnGPGSLogin.Raise(isSignedIn); });
}

bool OrvikSocialService::IsLoggedinToGPGS() const {
    return QexSocial::IsSignedIn();
}

void OrvikSocialService::LogoutFromGPGS() {
    // The callback holds a copy of the event taken at the request.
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
    QexSocial::SetPlayerScore(score, leaderboardId);
}

void OrvikSocialService::ShowLeaderboard() {
    QexSocial::ShowLeaderboard(leaderboardId);
}
