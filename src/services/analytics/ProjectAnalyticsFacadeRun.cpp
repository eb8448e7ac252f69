// The analytics facade's record of a run, and the reports that come from it.

#include "engine/core/Strings.h"
#include "foundation/GlobalDefines.h"
#include "meta/missions/MetaMissionManager.h"
#include "run/score/Score.h"
#include "run/score/ScoreManager.h"
#include "run/world/level/LevelController.h"
#include "run/world/level/LevelSection.h"
#include "services/analytics/AnalyticsParameters.h"
#include "services/analytics/AnalyticsService.h"

using namespace AnalyticsData;
using namespace AnalyticsParameters;

namespace {

using Facade = ProjectAnalyticsFacade;

// Fills the text fields when the section is unknown; the order field is a number and gets -1
// instead.
constexpr const char* NO_SECTION = "null";

constexpr ParamValue<Facade::ERunMissionAbandonedType> _sRunMissionAbandonedTypeParamValues[] = {
    {Facade::ERunMissionAbandonedType::MAIN_SCREEN, "go to main screen"},
    {Facade::ERunMissionAbandonedType::EXIT_APP, "exit app"},
};

// OBSTACLE and DYNAMIC_OBSTACLE share one text, so the event does not tell them apart. NULL_ is
// left out, which makes OnRunMissionFailed refuse it.
constexpr ParamValue<Player::EDeathReason> _sRunMissionFailedTypeParamValues[] = {
    {Player::EDeathReason::OBSTACLE, "running into"}, {Player::EDeathReason::FALL, "falling"},
    {Player::EDeathReason::SHOT, "enemy shot"},       {Player::EDeathReason::MISSILE, "missile hit"},
    {Player::EDeathReason::DRONE, "drone hit"},       {Player::EDeathReason::DYNAMIC_OBSTACLE, "running into"},
};

constexpr ParamValue<LevelSectionStyle::EDifficulty> _sRunMissionFailedSegmentDifficultyParamValues[] = {
    {LevelSectionStyle::EDifficulty::EASY, "easy"},
    {LevelSectionStyle::EDifficulty::MEDIUM, "medium"},
    {LevelSectionStyle::EDifficulty::HARD, "hard"},
};

constexpr ParamValue<Facade::ERunMissionItemCollectedType> _sRunMissionItemCollectedTypeParamValues[] = {
    {Facade::ERunMissionItemCollectedType::POWER_UP, "powerUp"},
    {Facade::ERunMissionItemCollectedType::MISSION_ITEM, "missionItem"},
};

constexpr ParamValue<Facade::ERunMissionRevivePopupType> _sRunMissionRevivePopupTypeParamValues[] = {
    {Facade::ERunMissionRevivePopupType::GEMS_OR_AD, "HC or Ad"},
    {Facade::ERunMissionRevivePopupType::NO_ADS_AVAILABLE, "no ads available"},
};

constexpr ParamValue<GameController::EReviveReason> _sRunMissionReviveTypeParamValues[] = {
    {GameController::EReviveReason::GEMS, "hardCurrency"},
    {GameController::EReviveReason::AD, "RV"},
    {GameController::EReviveReason::BOOST, "boost"},
};

// Turns the run's factor into a whole percentage: 1.5 gives 150. The rest is cut off, not rounded,
// so 1.255 gives 125.
int MultiplierPercent() {
    return Math::TruncateToInt(ScoreManager::_pCurrentRun()._pScoreMultiplier() * 100.0f);
}

// With the suffix removed, copies of the same prefab report the same name, and their events can be
// grouped.
std::string WithoutCloneSuffix(const std::string& name) {
    return Strings::ReplaceAll(name, GlobalDefines::OSTRA_PREFAB_SUFFIX, "");
}

void AddSectionParameters(MissionFailedData& data) {
    // A missing level and a player who is on no section take the same path: the caller still sends
    // its event, with placeholder values in the section fields.
    const Ref<LevelController> level = LevelController::_pInstance();
    const Ref<LevelSection> section = level ? level->GetLevelSectionPlayerIsOn() : nullptr;
    if (!section) {
        Log::Warning("{}AddMissionEndedParameters: No level section data", Facade::LOG_TAG);
        data.segmentDifficulty = data.styleID = data.segmentID = NO_SECTION;
        data.segmentOrder = -1;
        return;
    }
    data.segmentDifficulty = FindText(_sRunMissionFailedSegmentDifficultyParamValues, section->_pDifficulty());
    // An unlisted difficulty costs only this one field; style, id and order are still filled
    // below. RequireText would be the wrong tool here, since the end of a run should be reported
    // all the same.
    if (!data.segmentDifficulty) {
        Log::Warning("{}AddMissionEndedParameters: Unexpected segment difficulty: {}", Facade::LOG_TAG,
                     EnumName(section->_pDifficulty()));
        data.segmentDifficulty = NO_SECTION;
    }
    data.styleID = WithoutCloneSuffix(section->_pStyleName());
    data.segmentID = WithoutCloneSuffix(section->_pName());
    data.segmentOrder = section->_pActiveSectionIndex();
}

// Uses find because operator[] would insert the missing type and cannot be called on a const map.
int CountOf(const std::map<LevelPickUp::eType, int>& counts, LevelPickUp::eType type) {
    const auto found = counts.find(type);
    return found != counts.end() ? found->second : 0;
}

} // namespace

void ProjectAnalyticsFacade::OnAppQuit() {
    // StopRunMission clears this flag, so quitting after a completed or failed run does not report
    // the run a second time as abandoned.
    if (_isRunMissionActive) {
        OnRunMissionAbandoned(ERunMissionAbandonedType::EXIT_APP);
    }
}

// Resets what the ended events add up, so that no count carries over from the run before. A
// counter added to the record has to be reset here as well.
void ProjectAnalyticsFacade::StartRunMission(const std::string& missionId) {
    _currRunMissionId = missionId;
    _isRunMissionActive = true;
    _powerUpShownCount.clear();
    _powerUpCollectedCount.clear();
    _runMissionReviveCost = 0;
    _runMissionReviveCostTotal = 0;
    _runMissionReviveCountGems = 0;
    _runMissionReviveCountAd = 0;
    _runMissionFrameRateTracker.Reset();
    // The mission is fixed now and not looked up at the end, so the progress that is sent belongs
    // to the mission that was active at the start, even if the manager has moved on by then.
    _currSingleMission = MetaMissionManager::_pActiveMission();
}

void ProjectAnalyticsFacade::UpdateRunMission() {
    // Frames outside an open run are left out, so that they do not shift the average frame rate of
    // the run.
    if (_isRunMissionActive) {
        _runMissionFrameRateTracker.Update();
    }
}

// With no open run this warns but goes on, so the caller still sends its event. Only the flag and
// the mission are cleared; the id, the revive totals and the frame rate stay, because the callers
// read them after the stop.
Ref<MetaMission> ProjectAnalyticsFacade::StopRunMission(std::string_view operation) {
    if (!_isRunMissionActive) {
        Log::Warning("{}{}: No active mission", LOG_TAG, operation);
    }
    _isRunMissionActive = false;
    // Hands the reference over and leaves null behind, so a second stop in a row gets no mission.
    return std::exchange(_currSingleMission, nullptr);
}

// The id is passed in two places, with "Run" between them. Before the first run the id is empty,
// and then the middle text is empty too, so that the block does not claim a run.
void ProjectAnalyticsFacade::AddRunMissionParameters(MissionData& data) const {
    AddMissionParameters(data, _currRunMissionId, _currRunMissionId.empty() ? "" : "Run", _currRunMissionId);
}

// The definition stands in this source file, so another file cannot use it with a new event type
// unless it moves to the header or is instantiated here. Data must have isTutorial, globalData,
// missionData and activeSkillWeaponData.
template <class Data>
void ProjectAnalyticsFacade::AddRunParameters(Data& data) const {
    data.isTutorial = false;
    AddGlobalParameters(data.globalData);
    AddRunMissionParameters(data.missionData);
    AddActiveSkillWeaponParameters(data.activeSkillWeaponData);
}

void ProjectAnalyticsFacade::OnRunMissionStarted(const std::string& missionId) {
    // Warns before StartRunMission overwrites the id, so the line names the mission that was still
    // open. The new run then replaces that record.
    if (_isRunMissionActive) {
        Log::Warning("{}OnRunMissionStarted: Already active mission: {}", LOG_TAG, _currRunMissionId);
    }
    // Has to come before AddRunParameters, which reads the id that is set here.
    StartRunMission(missionId);
    MissionStartedData data;
    data.multiplaierPercent = MultiplierPercent();
    AddRunParameters(data);
    AnalyticsService::Instance().Notify_MissionStarted(data);
}

void ProjectAnalyticsFacade::OnRunMissionCompleted() {
    MissionFailedData data;
    // The mission released by the stop goes straight into the progress field. AddRunParameters can
    // follow the stop because the id is still there.
    AddMissionEndedParameters(data, StopRunMission("OnRunMissionComplete"), Player::EDeathReason::NULL_);
    AddRunParameters(data);
    AnalyticsService::Instance().Notify_MissionCompleted(data);
}

void ProjectAnalyticsFacade::OnRunMissionFailed(Player::EDeathReason failedType) {
    MissionFailedData data;
    // The reason is checked before the run is stopped, so a refused report leaves the record open
    // and a later valid one can still close it with its totals.
    if (RequireText(_sRunMissionFailedTypeParamValues, failedType, "OnRunMissionFailed: Invalid failedType",
                    data.obstacleKill)) {
        AddMissionEndedParameters(data, StopRunMission("OnRunMissionFailed"), failedType);
        AddRunParameters(data);
        AnalyticsService::Instance().Notify_MissionFailed(data);
    }
}

void ProjectAnalyticsFacade::OnRunMissionAbandoned(ERunMissionAbandonedType abandonedType) {
    MissionAbandonedData data;
    if (RequireText(_sRunMissionAbandonedTypeParamValues, abandonedType, "OnRunMissionAbandoned: Invalid abandonedType",
                    data.abandonedType)) {
        // The released mission is dropped, as no progress is filled in for an abandoned run. The
        // revive total is not touched by the stop and can be read right after it.
        StopRunMission("OnRunMissionAbandoned");
        data.reviveCost = _runMissionReviveCostTotal;
        AddRunParameters(data);
        AnalyticsService::Instance().Notify_MissionAbandoned(data);
    }
}

void ProjectAnalyticsFacade::AddMissionEndedParameters(MissionFailedData& data, Ref<MetaMission> singleMission,
                                                       Player::EDeathReason failedType) const {
    const Score& run = ScoreManager::_pCurrentRun();
    AddSectionParameters(data);
    AddPowerUpParameters(data);
    // Cut off, not rounded: 99.9 percent is sent as 99 and does not look like a finished mission.
    data.missionProgress = singleMission ? Math::TruncateToInt(singleMission->_pProgressPercent()) : 0;
    data.reviveCost = _runMissionReviveCostTotal;
    data.multiplaierPercent = MultiplierPercent();
    // After a failure this finds the same text that OnRunMissionFailed already stored. A completed
    // run passes NULL_, finds nothing and sends an empty text.
    data.obstacleKill = FindText(_sRunMissionFailedTypeParamValues, failedType).value_or("");
    data.userScore = Math::TruncateToInt(run._pScoreWithMultipliers());
    data.missionPlayTime = Math::TruncateToInt(run._pTimeMoving());
    data.missionRunDistance = Math::TruncateToInt(run._pDistance());
    data.avgFPS = Math::TruncateToInt(_runMissionFrameRateTracker._pAverageFps());
    data.hardCurrencyRevive = _runMissionReviveCountGems;
    data.rvRevive = _runMissionReviveCountAd;
    data.softCurrencyCollected = run._pCoins();
}

void ProjectAnalyticsFacade::AddPowerUpParameters(MissionFailedData& data) const {
    // Boosts are sent as 1 or 0, bought or not, while the pick-ups below are counts from the run.
    // HELICOPTER exists in both enums and feeds different fields: the boost is the head start, the
    // pick-up is the helicopter ride.
    const auto bought = [this](MetaBoost::EType type) { return _boostsPurchased.contains(type) ? 1 : 0; };
    data.powerUPCollectedHeadStart = bought(MetaBoost::EType::HELICOPTER);
    data.powerUPCollectedExtraShield = bought(MetaBoost::EType::ARMOR);
    data.powerUPCollectedRevive = bought(MetaBoost::EType::REVIVE);

    using enum LevelPickUp::eType;
    data.powerUPShownMagnet = CountOf(_powerUpShownCount, MAGNET);
    data.powerUPShownShield = CountOf(_powerUpShownCount, ARMOUR);
    data.powerUPShownDoubleScore = CountOf(_powerUpShownCount, DOUBLE_SCORE);
    data.powerUPShownDoubleCoins = 0;
    data.powerUPShownHelicopterRide = CountOf(_powerUpShownCount, HELICOPTER);
    data.powerUPCollectedMagnet = CountOf(_powerUpCollectedCount, MAGNET);
    data.powerUPCollectedShield = CountOf(_powerUpCollectedCount, ARMOUR);
    data.powerUPCollectedDoubleScore = CountOf(_powerUpCollectedCount, DOUBLE_SCORE);
    data.powerUPCollectedDoubleCoins = 0;
    data.powerUPCollectedHelicopterRide = CountOf(_powerUpCollectedCount, HELICOPTER);
}

void ProjectAnalyticsFacade::OnRunMissionPowerUpCollected(LevelPickUp::eType powerUpType) {
    ++_powerUpCollectedCount[powerUpType];
    _OnRunMissionItemCollected(ERunMissionItemCollectedType::POWER_UP, EnumName(powerUpType), 1);
}

void ProjectAnalyticsFacade::OnRunMissionItemCollected(ERunMissionItemCollectedType itemType,
                                                       const std::string& itemName, int itemAmount) {
    // Power-ups are turned away because this path would send the event without raising the
    // collected count, and the ended event would then disagree with the item events.
    if (itemType == ERunMissionItemCollectedType::POWER_UP) {
        Log::Error("{}Use OnRunMissionPowerUpCollected for power-ups", LOG_TAG);
    } else {
        _OnRunMissionItemCollected(itemType, itemName, itemAmount);
    }
}

void ProjectAnalyticsFacade::_OnRunMissionItemCollected(ERunMissionItemCollectedType itemType,
                                                        const std::string& itemName, int itemAmount) {
    Text typeText;
    if (!RequireText(_sRunMissionItemCollectedTypeParamValues, itemType, "OnRunMissionItemCollected: Invalid itemType",
                     typeText)) {
        return;
    }
    ItemCollectedData data;
    // The shared blocks are filled one by one here, since AddRunParameters would also fill a
    // weapon block, which is not part of this report.
    data.isTutorial = false;
    data.itemCollectedName = itemName;
    AddGlobalParameters(data.globalData);
    AddRunMissionParameters(data.missionData);
    AddRewardItemParameters(data.rewardData, *typeText, itemName, itemAmount);
    AnalyticsService::Instance().Notify_ItemCollected(data);
}

void ProjectAnalyticsFacade::OnRunMissionRevivePopupShown(ERunMissionRevivePopupType popupType) {
    MissionReviveImpressionData data;
    if (!RequireText(_sRunMissionRevivePopupTypeParamValues, popupType,
                     "OnRunMissionRevivePopupShown: Invalid popupType", data.revivePopupType)) {
        return;
    }
    // A missing id only warns; the event still goes out, with an empty mission id.
    if (_currRunMissionId.empty()) {
        Log::Warning("{}OnRunMissionRevivePopupShown: No current mission", LOG_TAG);
    }
    // Stored only after the text check, so a refused popup does not replace the kind that the next
    // revive report will send.
    _currRunMissionRevivePopupType = popupType;
    AddRunParameters(data);
    AnalyticsService::Instance().Notify_MissionReviveImpression(data);
}

void ProjectAnalyticsFacade::OnRunMissionRevivePopupResult(ERunMissionRevivePopupResult popupResult, int gemCost) {
    using enum ERunMissionRevivePopupResult;
    // Assigned for every result, so a timeout or a skip also clears an expectation left by an
    // earlier answer. The price is taken only from a gem revive and ignored otherwise.
    _isExpectingRunMissionRevive = popupResult == REVIVE_AD || popupResult == REVIVE_GEMS;
    if (popupResult == REVIVE_GEMS) {
        _runMissionReviveCost = gemCost;
        _runMissionReviveCostTotal += gemCost;
    }
}

void ProjectAnalyticsFacade::OnRunMissionRevive(GameController::EReviveReason reviveType) {
    MissionReviveData data;
    if (!RequireText(_sRunMissionReviveTypeParamValues, reviveType, "OnRunMissionRevive: Invalid reviveType",
                     data.reviveType)) {
        return;
    }
    // Reads and clears the flag in one step. Neither this warning nor the two below stop the
    // report.
    if (!std::exchange(_isExpectingRunMissionRevive, false)) {
        Log::Warning("{}OnRunMissionRevive: Not expecting revive", LOG_TAG);
    }
    if (_currRunMissionId.empty()) {
        Log::Warning("{}OnRunMissionRevive: No current mission", LOG_TAG);
    }
    if (!_isRunMissionActive) {
        Log::Warning("{}OnRunMissionRevive: Not active mission: {}", LOG_TAG, _currRunMissionId);
    }
    ReviveRunMission(reviveType);
    data.revivePopupType =
        FindText(_sRunMissionRevivePopupTypeParamValues, _currRunMissionRevivePopupType).value_or("");
    data.reviveCost = _runMissionReviveCost;
    AddRunParameters(data);
    AnalyticsService::Instance().Notify_MissionRevive(data);
}

// A run revived by one ad, two gem payments and one boost ends with rvRevive 1 and
// hardCurrencyRevive 2; the boost raises neither count, though its revive event is still sent.
void ProjectAnalyticsFacade::ReviveRunMission(GameController::EReviveReason reviveType) {
    if (reviveType == GameController::EReviveReason::AD) {
        ++_runMissionReviveCountAd;
    } else if (reviveType == GameController::EReviveReason::GEMS) {
        ++_runMissionReviveCountGems;
    }
}
