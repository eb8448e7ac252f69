/*
 * Runs the set of daily missions and looks after loading the achievements. At start-up
 * LoadActiveDailyMissions puts the saved active missions back into the slots, and
 * CheckActiveDailyMissions then keeps them or has the whole set replaced. NewDailyMissions does
 * the replacing, whether the trigger is a wrong count, the feature being unlocked or the saved
 * time being reached. That time and the reward id are cached on first use and written to the store
 * only when they change.
 */
#include "meta/missions/MetaMissionManager.h"

#include "engine/storage/Store.h"
#include "foundation/storage/PlayerPrefsUtils.h"
#include "meta/MetaResources.h"
#include "meta/missions/MetaMissionManagerSettings.h"
#include "meta/rewards/RewardManager.h"
#include "shell/internet/InternetTime.h"

using BraskoEngine::InternetTime;
using eState = MetaMission::eState;

bool MetaMissionManager::_pIsDailyMissionEnabled() {
    return MetaFeatureManager::IsFeatureUnlocked(MetaFeatureManager::EFeatureType::DAILY_MISSIONS);
}

int MetaMissionManager::_pWantActiveDailyMissionCount() {
    return _pIsDailyMissionEnabled() ? NUM_ACTIVE_DAILY_MISSIONS : 0;
}

int MetaMissionManager::CountActiveDailyMissions() {
    const auto isActive = [](const MetaMission* mission) { return mission != nullptr && mission->_pIsActive(); };
    return static_cast<int>(std::ranges::count_if(_activeDailyMissions, isActive));
}

// The comparison depends on the order of the eState enumerators, so reordering them changes the
// result.
eState MetaMissionManager::_pDailyMissionState() {
    std::optional<eState> lowest;
    for (const Ref<MetaMission>& mission : _activeDailyMissions) {
        if (mission && (!lowest || mission->_pState() < *lowest)) {
            lowest = mission->_pState();
        }
    }
    return lowest.value_or(eState::NULL_);
}

void MetaMissionManager::_pDailyMissionState(eState state) {
    for (const Ref<MetaMission>& mission : _activeDailyMissions) {
        if (mission) {
            mission->SetState(state);
        }
    }
}

DateTime MetaMissionManager::_pNextDailyMissionTime() {
    if (!_nextDailyMissionTime) {
        // With nothing saved the time defaults to today, which has already been reached, so the
        // next check chooses a fresh set.
        _nextDailyMissionTime =
            PlayerPrefsUtils::GetDateTime(SAVE_KEY_NEXT_DAILY_MISSION_TIME, InternetTime::_pFallbackToday());
    }
    // The limit is applied on each read and leaves the cached value alone, so the result follows
    // the current day.
    return _nextDailyMissionLimit.Apply(*_nextDailyMissionTime, InternetTime::_pFallbackToday().AddDays(1));
}

void MetaMissionManager::_pNextDailyMissionTime(DateTime time) {
    // An unset cache differs from any time, so the first call after start-up writes even if the
    // store already holds the same value.
    if (_nextDailyMissionTime != time) {
        _nextDailyMissionTime = time;
        PlayerPrefsUtils::SetDate(SAVE_KEY_NEXT_DAILY_MISSION_TIME, time);
    }
}

std::string MetaMissionManager::_pDailyMissionRewardId() {
    if (!_dailyMissionRewardId) {
        _dailyMissionRewardId = Store::GetString(SAVE_KEY_DAILY_MISSION_REWARD);
    }
    return *_dailyMissionRewardId;
}

void MetaMissionManager::_pDailyMissionRewardId(const std::string& rewardId) {
    if (_dailyMissionRewardId != rewardId) {
        _dailyMissionRewardId = rewardId;
        Store::SetString(SAVE_KEY_DAILY_MISSION_REWARD, rewardId);
    }
}

// A partial set is not topped up: 3 active missions where 4 are wanted means that all are
// replaced. With the feature locked, 0 equals 0 and only the time is checked.
void MetaMissionManager::CheckActiveDailyMissions() {
    if (CountActiveDailyMissions() == _pWantActiveDailyMissionCount()) {
        CheckDailyMissionTime();
    } else {
        NewDailyMissions();
    }
}

void MetaMissionManager::CheckDailyMissionTime() {
    // Reaching the exact time is enough. NewDailyMissions then moves the time to tomorrow, which
    // keeps Update from choosing again on every call.
    if (InternetTime::_pFallbackNow() >= _pNextDailyMissionTime()) {
        NewDailyMissions();
    }
}

// The reset comes first because ChooseDailyMissions draws only from READY missions, and the old
// ones must be available again. The event comes last, so listeners see the new missions, reward
// and time together.
void MetaMissionManager::NewDailyMissions() {
    ResetDailyMissions();
    ChooseDailyMissions();
    ChooseDailyMissionReward();
    SetNextDailyMissionTime();
    _OnNewActiveDailyMissionsInProgress.Raise();
}

const MetaMissionManager::MissionList& MetaMissionManager::_pAchievementMissions() {
    CheckLoadAchievementMissions();
    return _achievementMissions;
}

// Does not trigger loading, unlike _pAchievementMissions, so before the achievements are loaded it
// returns null for every id.
Ref<MetaMission> MetaMissionManager::FindAchievementMission(std::string_view missionId) {
    const auto hasId = [missionId](const MetaMission* mission) { return mission->_pMissionId() == missionId; };
    const auto found = std::ranges::find_if(_achievementMissions, hasId);
    return found != _achievementMissions.end() ? *found : nullptr;
}

// Fills the slots from the front in list order. With 5 active missions and 4 wanted, the fifth is
// logged and gets no slot, but stays active until ResetDailyMissions sweeps it up.
void MetaMissionManager::LoadActiveDailyMissions() {
    _activeDailyMissions = {};
    const int wanted = _pWantActiveDailyMissionCount();
    int filled = 0;
    for (std::size_t i = 0; i < _dailyMissions.size(); ++i) {
        if (!_dailyMissions[i]->_pIsActive()) {
            continue;
        }
        if (filled < wanted) {
            _activeDailyMissions[filled++] = _dailyMissions[i];
        } else {
            Log::Error("[MetaMissionManager] LoadActiveDailyMissions: Too many active daily missions: i={}", i);
        }
    }
    // Finding none at all is not an error, since that is the normal state before the first set is
    // chosen.
    if (filled > 0 && filled < wanted) {
        Log::Error("[MetaMissionManager] LoadActiveDailyMissions: Too few active daily missions: {}/{}", filled,
                   wanted);
    }
    CheckPreCompleteActiveMissions(_activeDailyMissions);
}

void MetaMissionManager::ResetDailyMissions() {
    _pDailyMissionState(eState::READY);
    _activeDailyMissions = {};
    for (const Ref<MetaMission>& mission : _dailyMissions) {
        // The slots are READY by now, so this finds only missions that were active without a slot.
        // Archived ones are left out and therefore never drawn.
        if (!mission->_pIsReady() && mission->_pState() != eState::ARCHIVED) {
            Log::Warning("[MetaMissionManager] ResetDailyMissions: Unexpected mission state: mission={}, state={}",
                         mission->_pMissionId(), EnumName(mission->_pState()));
            mission->SetState(eState::READY);
        }
    }
}

void MetaMissionManager::ChooseDailyMissions() {
    MissionList available;
    std::ranges::copy_if(_dailyMissions, std::back_inserter(available), &MetaMission::_pIsReady);
    const int wanted = _pWantActiveDailyMissionCount();
    if (std::ssize(available) < wanted) {
        Log::Error("[MetaMissionManager] ChooseDailyMissions: Not enough daily missions available");
        // Leaves all slots empty rather than filling some of them.
        return;
    }
    for (int slot = 0; slot < wanted; ++slot) {
        const Ref<MetaMission> mission = available[Random::Range(0, static_cast<int>(available.size()))];
        // Taking the mission out of the pool keeps it from landing in two slots.
        std::erase(available, mission);
        _activeDailyMissions[slot] = mission;
        // A mission may be drawn again on a later day and must not start with its old count.
        mission->ZeroProgress();
        mission->SetState(eState::IN_PROGRESS);
    }
    CheckPreCompleteActiveMissions(_activeDailyMissions);
}

// Without a reward manager, settings or a result, an empty id is stored, so the previous day's
// reward does not linger.
void MetaMissionManager::ChooseDailyMissionReward() {
    const Ref<RewardManager> rewards = RewardManager::_pInstance();
    const Ref<RewardDefinition> reward =
        rewards && _settings ? rewards->ChooseReward(_settings->_pDailyMissionRewardSet()) : nullptr;
    if (!reward) {
        Log::Error("[MetaMissionManager] ChooseDailyMissionReward: Failed to choose reward");
    }
    _pDailyMissionRewardId(reward ? reward->_pRewardId() : std::string());
}

void MetaMissionManager::SetNextDailyMissionTime() {
    // This equals the latest time that the getter allows, so the limit there does not alter it.
    _pNextDailyMissionTime(InternetTime::_pFallbackToday().AddDays(1));
}

void MetaMissionManager::OnFeatureUnlocked(MetaFeatureManager::EFeatureType featureType) {
    if (featureType == MetaFeatureManager::EFeatureType::DAILY_MISSIONS) {
        // The unlock raises the wanted count from 0 to 4, so the check sees a mismatch and chooses
        // a set at once instead of waiting for midnight.
        CheckActiveDailyMissions();
    }
}

void MetaMissionManager::CheckLoadAchievementMissions() {
    // Set first: loading saves achievements, and whoever hears of that may ask for the list.
    if (std::exchange(_areAchievementsLoaded, true)) {
        return;
    }
    // The list is assigned only when loading has finished, so a listener that asks for it in the
    // meantime gets it still empty. The reset argument is left at false: the single reset does not
    // touch achievements.
    _achievementMissions =
        LoadMissions(MetaResources::GAME_DATA_ACHIEVEMENTS_PATH, MetaMission::EMissionSource::ACHIEVEMENT);
    Log::Info("MetaMissionManager> Loaded {} achievement missions", _achievementMissions.size());
}

void MetaMissionManager::ActivateAchievementMissions() {
    for (const Ref<MetaMission>& mission : _achievementMissions) {
        // Achievements restored from a save in a later state keep that state.
        if (mission->_pIsReady()) {
            mission->SetState(eState::IN_PROGRESS);
        }
    }
}
