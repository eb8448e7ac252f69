#pragma once

#include "services/ServiceJob.h"
#include "services/game_services/AchievementId.h"

class MetaMission;
class ProjectGameServicesData;

/// Reports achievements and the player's experience to the game services, and signs the player in and out. An
/// achievement mission is claimed by reaching the service, not by the player.
class ProjectGameServicesFacade : public Component, public ServiceJob {
    ENGINE_TYPE(ProjectGameServicesFacade, Component)

public:
    using EAchievementID = eAchievementId;

    static Ref<ProjectGameServicesFacade> _pInstance() { return _instance; }
    bool _pIsLoggedInGPGS() const;
    Ref<ProjectGameServicesData> _pData() const;

    /// `onResult` comes after a failure too.
    void LogInGPGS(Callback<> onResult = {});
    void LogOutGPGS(Callback<> onResult = {});
    void ShowAchievementsUI();
    void ShowLeaderboardUI();

    void OnStartInitialising() override;

private:
    void OnCreate() override;

    void Init();
    void ReportAchievementMissionsProgress();
    void ReportAchievementMissionProgress(MetaMission& mission);
    void OnAchievementMissionSaved(const std::string& missionId);
    void OnPlayerXpChanged();

    static inline Ref<ProjectGameServicesFacade> _instance;

    Ref<ProjectGameServicesData> _data;
};
