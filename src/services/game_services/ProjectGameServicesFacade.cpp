/*
 * Carries finished achievement missions and the player's experience to the publisher facade.
 * Missions are reported at initialisation, after a successful login and whenever one is saved;
 * each goes through the id table in _data and becomes CLAIMED once the publisher accepts it. One
 * that is not accepted stays claimable, so a later login or save tries it again.
 */
#include "services/game_services/ProjectGameServicesFacade.h"

#include "meta/missions/MetaMissionManager.h"
#include "run/score/ScoreManager.h"
#include "services/game_services/ProjectGameServicesData.h"
#include "services/publisher/BraskoKestrowFacade.h"

namespace {

constexpr const char* LOG_TAG = "[ProjectGameServicesFacade] ";

// Dereferences the instance unchecked, so the publisher facade must exist before this component is
// put to use.
BraskoKestrowFacade& Publisher() {
    return *BraskoKestrowFacade::_pInstance();
}

} // namespace

ENGINE_DESCRIBE(ProjectGameServicesFacade, type) {
    type.Field("_data", &ProjectGameServicesFacade::_data);
}

void ProjectGameServicesFacade::OnCreate() {
    if (_instance) {
        Log::Error("{}Instance already exists", LOG_TAG);
        Destroy(this);
        return;
    }
    _instance = this;
}

void ProjectGameServicesFacade::OnStartInitialising() {
    _initState = InitialisationState::INITIALISING;
    Init();
    // Nothing is waited for: the job is finished when Init returns, whether or not the player is
    // signed in.
    _initState = InitialisationState::FINISHED;
}

void ProjectGameServicesFacade::Init() {
    // Runs before the subscriptions, so a mission saved during this first pass does not come back
    // through OnAchievementMissionSaved.
    ReportAchievementMissionsProgress();
    ScoreManager::_OnPlayerXpChanged.Subscribe(this, &ProjectGameServicesFacade::OnPlayerXpChanged);
    MetaMissionManager::_OnAchievementMissionSaved.Subscribe(this,
                                                             &ProjectGameServicesFacade::OnAchievementMissionSaved);
}

bool ProjectGameServicesFacade::_pIsLoggedInGPGS() const {
    return Publisher()._pIsLoggedInToGPGS();
}

Ref<ProjectGameServicesData> ProjectGameServicesFacade::_pData() const {
    return _data;
}

void ProjectGameServicesFacade::LogInGPGS(Callback<> onResult) {
    if (_pIsLoggedInGPGS()) {
        onResult();
        return;
    }
    const auto onLogin = [this, onResult](bool success) {
        if (success) {
            // Sends what was completed while the player was signed out.
            ReportAchievementMissionsProgress();
        }
        // The callback is not told the outcome; a caller that needs it can ask _pIsLoggedInGPGS.
        onResult();
    };
    Publisher().LoginToGPGS({this, onLogin});
}

void ProjectGameServicesFacade::LogOutGPGS(Callback<> onResult) {
    if (_pIsLoggedInGPGS()) {
        Publisher().LogoutFromGPGS(std::move(onResult));
    } else {
        onResult();
    }
}

void ProjectGameServicesFacade::ShowAchievementsUI() {
    Publisher().ShowAchievements();
}

void ProjectGameServicesFacade::ShowLeaderboardUI() {
    Publisher().ShowLeaderboard();
}

void ProjectGameServicesFacade::ReportAchievementMissionsProgress() {
    for (const Ref<MetaMission>& mission : MetaMissionManager::_pAchievementMissions()) {
        if (mission) {
            ReportAchievementMissionProgress(*mission);
        }
    }
}

void ProjectGameServicesFacade::ReportAchievementMissionProgress(MetaMission& mission) {
    // Progress on a mission that is not yet claimable is not sent.
    if (!mission._pIsClaimable() || mission._pProgressPercent() <= 0) {
        return;
    }
    Achievements achievement{};
    if (!_data->TryGetKestrowAchievementID(mission._pAchievementId(), achievement)) {
        Log::Error("{}ReportAchievementMissionProgress: No Kestrow achievement ID for project achievement ID: {}",
                   LOG_TAG, EnumName(mission._pAchievementId()));
        // Going on would credit the wrong achievement, since a failed lookup leaves Promotion1 in
        // the variable.
        return;
    }
    // Claimable is asked again after the report, so a mission whose state changed during the call
    // is not overwritten.
    if (Publisher().ReportAchievementProgress(achievement, mission._pProgressPercent()) && mission._pIsClaimable()) {
        mission.SetState(MetaMission::eState::CLAIMED);
    }
}

void ProjectGameServicesFacade::OnAchievementMissionSaved(const std::string& missionId) {
    if (const Ref<MetaMission> mission = MetaMissionManager::FindAchievementMission(missionId)) {
        ReportAchievementMissionProgress(*mission);
    } else {
        Log::Error("{}OnAchievementMissionSaved: Failed to find achievement mission: {}", LOG_TAG, missionId);
    }
}

void ProjectGameServicesFacade::OnPlayerXpChanged() {
    Publisher().SetPlayerScore(ScoreManager::_pPlayerXp());
}
