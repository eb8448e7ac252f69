#pragma once

#include "engine/core/DateTime.h"
#include "meta/DailyTimeLimit.h"
#include "meta/features/MetaFeatureManager.h"
#include "meta/missions/MetaMission.h"
#include "meta/weapons/MetaWeapon.h"

#include <span>

class MetaMissionManagerSettings;

/// Owns every mission: the narrative with its one active mission, the day's four missions, and the achievements.
/// The run and the meta-game report to it what happened, and it hands that to the missions that can use it.
class MetaMissionManager {
public:
    static constexpr int NUM_ACTIVE_DAILY_MISSIONS = 4;
    static constexpr const char* SAVE_KEY_NEXT_DAILY_MISSION_TIME = "MMM_NDMT";
    static constexpr const char* SAVE_KEY_DAILY_MISSION_REWARD = "MMM_DMR";
    static constexpr const char* SAVE_KEY_SINGLE_MISSION_RESET = "MMM_SMR";

    using MissionList = std::vector<Ref<MetaMission>>;
    /// A slot may be empty.
    using DailySlots = std::array<Ref<MetaMission>, NUM_ACTIVE_DAILY_MISSIONS>;

    /// A claim raises these three in this order. The texts are mission ids.
    static inline Event<const std::string&> _OnActiveMissionClaimed;
    static inline Event<> _OnAllActiveMissionsClaimed;
    static inline Event<> _OnNewActiveMissionsInProgress;
    static inline Event<> _OnNewActiveDailyMissionsInProgress;
    static inline Event<const std::string&> _OnAchievementMissionSaved;

    /// After the heroines, weapons, power-ups and rewards.
    static void Initialise();
    static void Update() { CheckDailyMissionTime(); }
    /// Saves the progress that is kept across runs, and flushes the store.
    static void SaveActiveMissions();
    static bool CanCompleteMission(Ref<MetaMission> mission);

    /// For `MetaMission`.
    static void OnMissionStateChanged(const MetaMission& mission, MetaMission::eState oldState);
    static void OnMissionSaved(const MetaMission& mission);

    // The narrative.

    static Ref<MetaMission> _pActiveMission() { return _activeMission; }
    /// Moves on from a claimed mission, or from none, and rewinds the story when it is all told.
    static void RefreshActiveMission();
    static int GetHighestMissionGroupIndex();
    static int CountCompletedNarativeMissions();
    /// The filled pips towards the heroine's next rank; 0 right after a claim means that the rank is due.
    static int GetMissionProgressToLevelUp();

    // Daily missions and achievements: MetaMissionManagerDaily.cpp.

    static bool _pIsDailyMissionEnabled();
    static int _pWantActiveDailyMissionCount();
    static const DailySlots& _pActiveDailyMissions() { return _activeDailyMissions; }
    static int CountActiveDailyMissions();
    /// The lowest state in the slots; NULL when all are empty.
    static MetaMission::eState _pDailyMissionState();
    static void _pDailyMissionState(MetaMission::eState state);
    /// No later than tomorrow's midnight, whatever is saved: a later time comes from a clock that was set back or from
    /// a wrong server date.
    static DateTime _pNextDailyMissionTime();
    static void _pNextDailyMissionTime(DateTime time);
    static std::string _pDailyMissionRewardId();
    static void _pDailyMissionRewardId(const std::string& rewardId);
    static void CheckActiveDailyMissions();
    static void CheckDailyMissionTime();
    static void NewDailyMissions();

    static const MissionList& _pAchievementMissions();
    static Ref<MetaMission> FindAchievementMission(std::string_view missionId);

    // Progress: MetaMissionManagerProgress.cpp.

    static void OnCameraDestroyed(int count);
    static void OnCrateDestroyed(int count);
    static void OnBarrelDestroyed(int count);
    static void OnZelphorCollected(int count);
    static void OnExplosiveCollected(int count);
    static void OnRedBinderCollected(int count);
    static void OnPackageCollected(int count);
    static void OnEnemyKilled(int count, eEnemyType enemyType);
    static void OnPlayerJumped(int count);
    static void OnPlayerDoubleJumped(int count);
    static void OnPlayerLand(float secondsInAir);
    static void OnScoreAdded(float score);
    static void OnDistanceAdded(float metres);
    static void OnPlayerDeath(int count, float distanceRun);
    static void OnPowerUpCollected(MetaPowerUp::EType powerUpType, int count);
    static void OnCoinsCollected(int count, bool withMagnet);
    static void OnCoinStreaks(int count);
    static void OnBadGuyCaught();
    static void OnHelicopterKilled();
    static void OnObstacleHit(int count);
    static void OnRunEndedWithGameOver();
    static void OnWeaponBriefcaseOpened(MetaWeaponCategory::eType categoryType);

    /// At the end of every run: zeroes the narrative mission and whatever else counts within one run.
    static void ResetOneRunMissionValues();
    /// Among the narrative and daily missions in progress; achievements do not count.
    static bool AnyMissionsActiveOfType(MetaMission::eType type);

private:
    static MissionList LoadMissions(std::string_view path, MetaMission::EMissionSource source,
                                    bool isSingleMissionReset = false);
    static void PopulateActiveMission();
    /// The first mission starts afresh when its saved record is lost. It gives way if another one is under way.
    static void ArchiveRestartedMissions();
    static bool ActivateReadyMission();
    static Ref<MetaMission> GetRandomisedReadyMissionInGroup(int groupIndex);
    static void RewindMissions();
    /// Completes the missions that ask for something which can no longer be done.
    static void CheckPreCompleteActiveMissions(std::span<const Ref<MetaMission>> missions);
    static void SaveActiveMission(Ref<MetaMission> mission);

    static void LoadActiveDailyMissions();
    static void ResetDailyMissions();
    static void ChooseDailyMissions();
    static void ChooseDailyMissionReward();
    static void SetNextDailyMissionTime();
    static void OnFeatureUnlocked(MetaFeatureManager::EFeatureType featureType);
    static void CheckLoadAchievementMissions();
    static void ActivateAchievementMissions();

    /// Visits the missions in progress of a type: the narrative one, the daily slots, then the achievements.
    template <class Visit>
    static void ForEachMission(MetaMission::eType type, Visit visit);
    static void Count(MetaMission::eType type, float amount);
    static void Complete(MetaMission::eType type);
    static void ResetOneRunMissionProgress(Ref<MetaMission> mission);
    static void SubscribeToProgress();
    static void OnKyrelUnlocked(MetaKyrel::eType kyrelType);
    static void OnKyrelRankedUp(MetaKyrel::eType kyrelType);
    static void OnPowerUpUnlocked(MetaPowerUp::EType powerUpType);
    static void OnPowerUpUpgraded(MetaPowerUp::EType powerUpType);
    static void OnWeaponUnlocked(MetaWeapon::eType weaponType, const PurchaseCost& cost);
    static void OnWeaponUpgraded(MetaWeapon::eType weaponType, const PurchaseCost& cost);
    static void OnPlayerLevelUp();

    static inline Ref<MetaMissionManagerSettings> _settings;
    static inline MissionList _missions;
    static inline Ref<MetaMission> _activeMission;
    static inline MissionList _dailyMissions;
    static inline DailySlots _activeDailyMissions;
    static inline std::optional<DateTime> _nextDailyMissionTime;
    static inline DailyTimeLimit _nextDailyMissionLimit{"[MetaMissionManager] Next daily mission time too far away: "};
    static inline std::optional<std::string> _dailyMissionRewardId;
    static inline MissionList _achievementMissions;
    static inline bool _areAchievementsLoaded = false;
};
