#pragma once

#include "meta/SavedRecord.h"
#include "meta/powerups/MetaPowerUp.h"
#include "run/hostiles/EnemyType.h"
#include "run/world/EnvironmentType.h"
#include "services/game_services/AchievementId.h"

/// A narrative mission, a daily mission or an achievement: its definition and, in the manager's copy, its progress.
class MetaMission : public Record {
    ENGINE_TYPE(MetaMission, Record)

public:
    /// The order matters: the daily missions report their lowest state.
    enum class eState { NULL_ = -1, READY, IN_PROGRESS, OBJECTIVE_COMPLETE, CLAIMABLE, CLAIMED, ARCHIVED };
    enum class EMissionSource { NULL_, NARRATIVE, DAILY, ACHIEVEMENT };
    enum class eTimePeriod { NONE, ONE_RUN };
    enum class eGoToScreen { NONE, WEAPON, POWER_UP };
    enum class eType {
        UNLOCK_X_POWER_UP = 0,
        UNLOCK_ANY_WEAPON = 2,
        UPGRADE_ANY_WEAPON,
        OPEN_A_WEAPON_BRIEFCASE,
        DESTROY_X_CAMERAS,
        DESTROY_X_CRATES,
        COLLECT_X_ZELPHORS,
        COLLECT_X_EXPLOSIVES,
        KILL_X_ENEMIES,
        KILL_X_ENEMIES_OF_TYPE,
        CATCH_BAD_GUY,
        KILL_HELICOPTER,
        JUMP_X_TIMES,
        DOUBLE_JUMP_X_TIMES,
        BUMP_X_OBSTACLES,
        GET_SCORE_X,
        RUN_X_METERS,
        SPEND_X_SECS_IN_AIR,
        RUN_X_TIMES,
        DIE_X_TIMES,
        RUN_X_METERS_WITH_Y_POWERUP,
        COLLECT_X_POWERUP_Y_TIMES,
        COLLECT_X_COINS,
        COLLECT_X_COIN_STREAKS,
        COLLECT_X_COINS_WITH_MAGNET,
        DIE_BETWEEN_X_Y,
        COLLECT_X_RED_BINDERS,
        UPGRADE_ANY_POWER_UP,
        UNLOCK_ANY_POWER_UP,
        PLAYER_LEVEL_X,
        UNLOCK_X_KYRELS,
        RANK_25_X_KYRELS,
        UNLOCK_X_WEAPONS,
        UNLOCK_ALL_POWER_UPS,
        MAX_ALL_POWER_UPS,
        DESTROY_X_BARRELS,
        COLLECT_X_PACKAGES2
    };

    // The definition. Only editing tools assign it.

    eType _pType() const { return _type; }
    void _pType(eType value) { _type = value; }
    eEnemyType _pEnemyType() const { return _enemyType; }
    void _pEnemyType(eEnemyType value) { _enemyType = value; }
    Vector2Int _pDistanceRange() const { return _distanceRange; }
    void _pDistanceRange(Vector2Int value) { _distanceRange = value; }
    int _pGroupIndex() const { return _groupIndex; }
    void _pGroupIndex(int value) { _groupIndex = value; }
    eTimePeriod _pTimePeriod() const { return _timePeriod; }
    void _pTimePeriod(eTimePeriod value) { _timePeriod = value; }
    int _pCountTarget() const { return _countTarget; }
    void _pCountTarget(int value) { _countTarget = value; }
    const std::string& _pNameLocalisationNode() const { return _nameLocalisationNode; }
    void _pNameLocalisationNode(const std::string& value) { _nameLocalisationNode = value; }
    const std::string& _pDescriptionLocalisationNode() const { return _descriptionLocalisationNode; }
    void _pDescriptionLocalisationNode(const std::string& value) { _descriptionLocalisationNode = value; }
    int _pGemSkipCost() const { return _gemSkipCost; }
    void _pGemSkipCost(int value) { _gemSkipCost = value; }
    bool _pIsStartMission() const { return _isStartMission; }
    void _pIsStartMission(bool value) { _isStartMission = value; }
    bool _pIsLoopBackPoint() const { return _isLoopBackPoint; }
    void _pIsLoopBackPoint(bool value) { _isLoopBackPoint = value; }
    /// NULL stands for any power-up.
    MetaPowerUp::EType _pPowerUpType() const { return _powerUpType; }
    void _pPowerUpType(MetaPowerUp::EType value) { _powerUpType = value; }
    int _pPlayerLevel() const { return _playerLevel; }
    void _pPlayerLevel(int value) { _playerLevel = value; }
    eAchievementId _pAchievementId() const { return _achievementId; }
    void _pAchievementId(eAchievementId value) { _achievementId = value; }
    Ref<Sprite> _pIcon() const { return _icon; }
    void _pIcon(Ref<Sprite> value) { _icon = value; }
    const std::string& _pMissionPrefabName() const { return _missionPrefabName; }
    void _pMissionPrefabName(const std::string& value) { _missionPrefabName = value; }
    /// Loads the level that `_pMissionPrefabName` names.
    Ref<SceneObject> _pMissionPrefab() const;
    eEnvironmentType _pEnvironment() const { return _environment; }
    void _pEnvironment(eEnvironmentType value) { _environment = value; }

    // What the type implies.

    /// Whether missions of the type advance during a run, where their progress is not saved as it happens.
    static bool IsActionPhaseMissionType(eType missionType);
    bool MissionTypeIsSkippable() const;
    eGoToScreen MissionTypeGoToScreen() const;
    bool MissionTypeRequiresCount() const;
    bool MissionTypeRequiresTimePeriod() const;
    bool _pIsActionPhaseMission() const { return IsActionPhaseMissionType(_type); }
    eGoToScreen _pGoToScreen() const { return MissionTypeGoToScreen(); }
    bool _pUsesCountProperty() const { return MissionTypeRequiresCount(); }
    bool _pUsesTimePeriodProperty() const { return MissionTypeRequiresTimePeriod(); }
    bool _pUsesDistanceRangeProperty() const { return _type == eType::DIE_BETWEEN_X_Y; }
    bool _pUsesEnemyTypeProperty() const { return _type == eType::KILL_X_ENEMIES_OF_TYPE; }
    bool _pUsesPlayerLevelProperty() const { return _type == eType::PLAYER_LEVEL_X; }
    bool _pUsesPowerUpTypeProperty() const;

    // How far the player has come.

    EMissionSource _pMissionSource() const { return _missionSource; }
    void _pMissionSource(EMissionSource value) { _missionSource = value; }
    const std::string& _pMissionId() const { return _missionId; }
    void _pMissionId(const std::string& value) { _missionId = value; }
    bool _pShownComplete() const { return _shownComplete; }
    void _pShownComplete(bool value) { _shownComplete = value; }
    eState _pState() const { return _state; }
    bool _pIsReady() const { return _state == eState::READY; }
    bool _pIsInProgress() const { return _state == eState::IN_PROGRESS || _pIsObjectiveComplete(); }
    bool _pIsObjectiveComplete() const { return _state == eState::OBJECTIVE_COMPLETE; }
    bool _pIsClaimable() const { return _state == eState::CLAIMABLE; }
    bool _pIsClaimed() const { return _state == eState::CLAIMED; }
    bool _pIsActive() const { return _pIsInProgress() || _pIsClaimable() || _pIsClaimed(); }
    bool _pIsSingleMissionFTUE() const { return _missionSource == EMissionSource::NARRATIVE && _groupIndex == 0; }
    bool _pIsSkippable() const { return MissionTypeIsSkippable() && !_pIsSingleMissionFTUE(); }
    bool CanAfford() const;
    int _pCountProgress() const { return Math::TruncateToInt(_countProgress); }
    /// From 0 to 1.
    float CalculateProgress() const;
    float _pProgressPercent() const;

    std::string _pName() const;
    std::string _pDescription() const;
    std::string GetStatusDisplayText() const;
    std::string _pStatusDisplayText() const { return GetStatusDisplayText(); }

    /// Loads the saved state. Without one, or with `resetData`, a start mission of the given group begins in progress.
    void Initialise(EMissionSource missionSource, const std::string& missionId, bool resetData,
                    int startMissionGroupIdx);
    std::string _pPrefsSaveString() const { return "Mission-" + _missionId; }
    /// A reached objective is never saved: it lasts only until the run ends.
    void Save() const;
    /// A reached objective is saved as waiting for its claim, which the headquarters offers after a restart. In
    /// memory it stays reached, so that the results still claim it. Nothing happens in any other state.
    void SaveCompletion() const;
    /// Saves unless the mission advances during runs.
    void SafeSave() const;

    /// Claiming a narrative mission archives it and activates the next before this returns.
    void SetState(eState state);
    void AddToCount(float add);
    void ZeroProgress();
    void Reset();
    /// These give false, and change nothing, in the wrong state.
    bool OnMissionComplete();
    bool OnVideoAndSkip();
    bool OnClaim();

private:
    SavedRecord::eRead Load();
    /// Writes the record as if the mission were in that state.
    void Write(eState state) const;
    void ReportAvailable();

    eType _type = eType::UNLOCK_X_POWER_UP;
    eEnemyType _enemyType = eEnemyType::LIGHT_1;
    Vector2Int _distanceRange{0};
    int _groupIndex = 0;
    eTimePeriod _timePeriod = eTimePeriod::NONE;
    int _countTarget = 0;
    std::string _nameLocalisationNode;
    std::string _descriptionLocalisationNode;
    int _gemSkipCost = 0;
    bool _isStartMission = false;
    bool _isLoopBackPoint = false;
    MetaPowerUp::EType _powerUpType = MetaPowerUp::EType::NULL_;
    int _playerLevel = 0;
    eAchievementId _achievementId = eAchievementId::NULL_;
    Ref<Sprite> _icon;
    std::string _missionPrefabName;
    eEnvironmentType _environment = eEnvironmentType::GERMANY_DAY;

    eState _state = eState::READY;
    float _countProgress = 0;
    bool _shownComplete = false;
    EMissionSource _missionSource = EMissionSource::NULL_;
    std::string _missionId;
};
