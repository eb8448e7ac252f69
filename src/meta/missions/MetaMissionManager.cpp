/*
 * Keeps the narrative story moving and ties the other two mission lists to it at start-up.
 * Initialise loads the narrative, then the daily missions, then the achievements, and only then
 * subscribes to progress events. When the story's mission is claimed, OnMissionStateChanged raises
 * the events and calls RefreshActiveMission, which archives it and starts a ready one from the
 * lowest group that has one, or rewinds the story when nothing is ready. CanCompleteMission feeds
 * the pre-completion check that all three lists go through. All state is static and shared with
 * the daily and progress code.
 */
#include "meta/missions/MetaMissionManager.h"

#include "engine/storage/Store.h"
#include "inrun_ui/tutorials/ActionPhaseFTUEController.h"
#include "meta/MetaResources.h"
#include "meta/missions/MetaMissionManagerSettings.h"
#include "meta/powerups/MetaPowerUpManager.h"
#include "meta/weapons/MetaWeaponManager.h"
#include "run/score/ScoreManager.h"

namespace {

using eState = MetaMission::eState;
using EMissionSource = MetaMission::EMissionSource;

constexpr int MISSIONS_PER_RANK = 3;

/// A damaged flag counts as set, since the reset would wipe every mission.
bool HasDoneSingleMissionReset() {
    const char* key = MetaMissionManager::SAVE_KEY_SINGLE_MISSION_RESET;
    return Store::HasKey(key) && Store::GetInt(key, 1) != 0;
}

} // namespace

void MetaMissionManager::Initialise() {
    // Has to come before the daily check below, which may choose a reward from these settings.
    _settings = Resources::Load<MetaMissionManagerSettings>("MetaMissionManagerSettings");
    const bool reset = !HasDoneSingleMissionReset();

    _missions = LoadMissions(MetaResources::GAME_DATA_MISSIONS_PATH, EMissionSource::NARRATIVE, reset);
    Log::Info("MetaMissionManager> Loaded {} missions", _missions.size());
    // Must run before RefreshActiveMission, which adopts the first active mission in list order
    // and could otherwise pick the restarted one.
    ArchiveRestartedMissions();
    RefreshActiveMission();

    _dailyMissions = LoadMissions(MetaResources::GAME_DATA_DAILY_MISSIONS_PATH, EMissionSource::DAILY, reset);
    Log::Info("MetaMissionManager> Loaded {} daily missions", _dailyMissions.size());
    LoadActiveDailyMissions();
    CheckActiveDailyMissions();
    if (reset) {
        // Written only after both lists have been loaded with the reset, so a start that is cut
        // short before this point repeats it next time.
        Store::SetInt(SAVE_KEY_SINGLE_MISSION_RESET, 1);
    }

    CheckLoadAchievementMissions();
    ActivateAchievementMissions();
    // Follows the activation because the check looks only at missions that are IN_PROGRESS.
    CheckPreCompleteActiveMissions(_achievementMissions);
    SubscribeToProgress();
}

void MetaMissionManager::SaveActiveMissions() {
    SaveActiveMission(_activeMission);
    for (const Ref<MetaMission>& mission : _activeDailyMissions) {
        SaveActiveMission(mission);
    }
    for (const Ref<MetaMission>& mission : _achievementMissions) {
        if (mission->_pIsInProgress()) {
            SaveActiveMission(mission);
        }
    }
    // One flush at the end covers all the saves above.
    Store::Flush();
}

// Tells whether the goal can still be reached; a false result makes CheckPreCompleteActiveMissions
// complete the mission. Types without a case, such as the plain counters, can be done at any time.
bool MetaMissionManager::CanCompleteMission(Ref<MetaMission> mission) {
    if (!mission) {
        return false;
    }
    switch (mission->_pType()) {
    case MetaMission::eType::UNLOCK_X_POWER_UP:
        // NULL_ as the mission's power-up stands for any power-up, so one that can still be
        // unlocked is enough.
        return mission->_pPowerUpType() == MetaPowerUp::EType::NULL_
                   ? MetaPowerUpManager::IsAnyPowerUpUnlockable()
                   : MetaPowerUpManager::IsPowerUpLocked(mission->_pPowerUpType());
    case MetaMission::eType::UNLOCK_ANY_WEAPON:
        return MetaWeaponManager::IsAnyWeaponUnlockable();
    case MetaMission::eType::UPGRADE_ANY_WEAPON:
        return MetaWeaponManager::IsAnyWeaponUpgradable();
    case MetaMission::eType::UPGRADE_ANY_POWER_UP:
    case MetaMission::eType::MAX_ALL_POWER_UPS:
        return MetaPowerUpManager::IsAnyPowerUpUpgradable();
    case MetaMission::eType::UNLOCK_ANY_POWER_UP:
    case MetaMission::eType::UNLOCK_ALL_POWER_UPS:
        return MetaPowerUpManager::IsAnyPowerUpUnlockable();
    case MetaMission::eType::PLAYER_LEVEL_X:
        // With a target of 10, a player at level 9 can still complete it; at level 10 the answer
        // is false and the mission is completed in advance.
        return ScoreManager::_pPlayerLevel() < mission->_pPlayerLevel();
    default:
        return true;
    }
}

// Lets through only a narrative mission that has just become claimed. Turning away an old state of
// CLAIMED keeps a mission that moves on from there from raising the events twice.
void MetaMissionManager::OnMissionStateChanged(const MetaMission& mission, eState oldState) {
    if (!mission._pIsClaimed() || mission._pMissionSource() != EMissionSource::NARRATIVE ||
        oldState == eState::CLAIMED) {
        return;
    }
    _OnActiveMissionClaimed.Raise(mission._pMissionId());
    if (_activeMission && _activeMission->_pIsClaimed()) {
        // Raised before the refresh, so listeners still find the claimed mission in
        // _pActiveMission.
        _OnAllActiveMissionsClaimed.Raise();
        RefreshActiveMission();
    }
}

void MetaMissionManager::OnMissionSaved(const MetaMission& mission) {
    if (mission._pMissionSource() == EMissionSource::ACHIEVEMENT) {
        _OnAchievementMissionSaved.Raise(mission._pMissionId());
    }
}

void MetaMissionManager::RefreshActiveMission() {
    PopulateActiveMission();
    if (_activeMission && _activeMission->_pIsClaimed()) {
        _activeMission->SetState(eState::ARCHIVED);
    }
    const bool isMissionUnderWay = _activeMission && _activeMission->_pIsActive();
    // ActivateReadyMission does its work inside this condition, so the order of the tests matters:
    // it runs only when nothing is under way and there are missions at all. The rewind follows
    // only if no group had a ready mission.
    if (!isMissionUnderWay && !_missions.empty() && !ActivateReadyMission()) {
        RewindMissions();
    }
}

// Gives 0 for an empty list, so the group loop in ActivateReadyMission still ends normally.
int MetaMissionManager::GetHighestMissionGroupIndex() {
    int highest = 0;
    for (const Ref<MetaMission>& mission : _missions) {
        highest = std::max(highest, mission->_pGroupIndex());
    }
    return highest;
}

// Missions archived by LoadMissions for players past the tutorial count as well, since ARCHIVED is
// accepted whatever led to it.
int MetaMissionManager::CountCompletedNarativeMissions() {
    const auto isCompleted = [](eState state) { return state == eState::CLAIMED || state == eState::ARCHIVED; };
    return static_cast<int>(std::ranges::count_if(_missions, isCompleted, &MetaMission::_pState));
}

int MetaMissionManager::GetMissionProgressToLevelUp() {
    // With 7 missions completed, 7 % 3 gives 1 filled pip; with 6 it gives 0.
    return CountCompletedNarativeMissions() % MISSIONS_PER_RANK;
}

MetaMissionManager::MissionList MetaMissionManager::LoadMissions(std::string_view path, EMissionSource source,
                                                                 bool isSingleMissionReset) {
    // A player who has finished the tutorial is not sent back to the first-time group by the reset.
    const bool skipsFirstGroup = isSingleMissionReset && source == EMissionSource::NARRATIVE &&
                                 ActionPhaseFTUEController::_pIsGameFTUEComplete();
    const MissionList missions = MetaResources::LoadCopies<MetaMission>(path);
    for (const Ref<MetaMission>& mission : missions) {
        mission->Initialise(source, mission->Name(), isSingleMissionReset, skipsFirstGroup ? 1 : 0);
        // Archived missions are not picked as ready ones, so the story begins after group 0 for
        // these players.
        if (skipsFirstGroup && mission->_pGroupIndex() == 0) {
            mission->SetState(eState::ARCHIVED);
        }
    }
    return missions;
}

// Takes the first active mission in list order. When there is none, the old pointer stays, which
// RefreshActiveMission needs in order to find and archive a claimed mission.
void MetaMissionManager::PopulateActiveMission() {
    const auto found = std::ranges::find_if(_missions, &MetaMission::_pIsActive);
    if (found != _missions.end()) {
        _activeMission = *found;
    }
}

void MetaMissionManager::ArchiveRestartedMissions() {

    // A lone active mission is left alone, even a start mission of group 0, because that is how a
    // new story begins.
    if (std::ranges::count_if(_missions, &MetaMission::_pIsActive) <= 1) {
        return;
    }
    for (const Ref<MetaMission>& mission : _missions) {
        if (mission->_pIsActive() && mission->_pIsStartMission() && mission->_pGroupIndex() == 0) {
            mission->SetState(eState::ARCHIVED);
        }
    }
}

// Goes through the groups from 0 upwards and starts one mission in the first group that has any
// ready. Call it only when no narrative mission is active, since PopulateActiveMission would
// otherwise adopt whichever active one comes first.
bool MetaMissionManager::ActivateReadyMission() {
    const int highestGroup = GetHighestMissionGroupIndex();
    for (int group = 0; group <= highestGroup; ++group) {
        if (const Ref<MetaMission> mission = GetRandomisedReadyMissionInGroup(group)) {
            mission->SetState(eState::IN_PROGRESS);
            PopulateActiveMission();
            // The new mission may be completed right here, so listeners of the event below can
            // meet it already done.
            CheckPreCompleteActiveMissions({&_activeMission, 1});
            _OnNewActiveMissionsInProgress.Raise();
            return true;
        }
    }
    return false;
}

// Start missions go first: the others in the group are drawn only when no start mission is ready.
// Returns null when the group has nothing ready.
Ref<MetaMission> MetaMissionManager::GetRandomisedReadyMissionInGroup(int groupIndex) {
    MissionList startMissions;
    MissionList otherMissions;
    for (const Ref<MetaMission>& mission : _missions) {
        if (mission->_pIsReady() && mission->_pGroupIndex() == groupIndex) {
            (mission->_pIsStartMission() ? startMissions : otherMissions).push_back(mission);
        }
    }
    const MissionList& candidates = startMissions.empty() ? otherMissions : startMissions;
    // The index relies on Random::Range leaving out its upper bound: three candidates must give 0,
    // 1 or 2.
    return candidates.empty() ? nullptr : candidates[Random::Range(0, static_cast<int>(candidates.size()))];
}

void MetaMissionManager::RewindMissions() {
    Log::Info("MetaMissionManager > All missions complete. Rewinding mission progress!");
    std::optional<int> loopBackGroup;
    for (const Ref<MetaMission>& mission : _missions) {
        // Keeps the lowest flagged group. With flags in groups 4 and 2 the story loops back to 2,
        // and groups 0 and 1 stay as they are.
        if (mission->_pIsLoopBackPoint() && (!loopBackGroup || mission->_pGroupIndex() < *loopBackGroup)) {
            loopBackGroup = mission->_pGroupIndex();
        }
    }
    if (!loopBackGroup) {
        Log::Error("MetaMissionManager > No missions marked with loopback flag!");
        return;
    }
    for (const Ref<MetaMission>& mission : _missions) {
        if (mission->_pGroupIndex() >= *loopBackGroup) {
            mission->Reset();
        }
    }
    // Calls ActivateReadyMission rather than RefreshActiveMission, so a failure ends in a log
    // entry and not in another rewind.
    if (!ActivateReadyMission()) {
        Log::Error("MetaMissionManager > Failed to activate missions after loop back!");
    }
}

// Accepts null entries, as daily slots may be empty. Missions in any state but IN_PROGRESS are
// passed over, so a finished one is not completed again.
void MetaMissionManager::CheckPreCompleteActiveMissions(std::span<const Ref<MetaMission>> missions) {
    for (const Ref<MetaMission>& mission : missions) {
        if (mission && mission->_pState() == eState::IN_PROGRESS && !CanCompleteMission(mission)) {
            mission->OnMissionComplete();
        }
    }
}

void MetaMissionManager::SaveActiveMission(Ref<MetaMission> mission) {
    // A mission tied to a time period is skipped, so its running count is not written here.
    if (mission && mission->_pTimePeriod() == MetaMission::eTimePeriod::NONE) {
        mission->Save();
    }
}
