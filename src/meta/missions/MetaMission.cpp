/*
 * Moves a mission from ready through progress to its claim, and saves it on the way. Once
 * `Initialise` has set the starting state, changes go through `SetState`, which informs the HUD or
 * analytics, then the manager, and saves last. Counts gained during a run stay in memory, because
 * `SafeSave` passes over the types that advance there. The type tables decide which missions
 * count, which need a time period, and which send the player to a screen instead of being
 * skippable.
 */
#include "meta/missions/MetaMission.h"

#include "engine/canvas/Sprite.h"
#include "engine/core/Strings.h"
#include "engine/storage/Store.h"
#include "inrun_ui/hud/Screen_HUD.h"
#include "meta/economy/CurrencyManager.h"
#include "meta/missions/MetaMissionManager.h"
#include "services/analytics/ProjectAnalyticsFacade.h"
#include "ui/text/LocalisationFacade.h"
#include "ui/text/Localise.h"

namespace {

using enum MetaMission::eType;

/// These count within one run or across runs, as their time period says.
constexpr std::array PERIOD_TYPES = {
    DESTROY_X_CAMERAS,
    DESTROY_X_CRATES,
    DESTROY_X_BARRELS,
    COLLECT_X_ZELPHORS,
    COLLECT_X_EXPLOSIVES,
    COLLECT_X_RED_BINDERS,
    COLLECT_X_PACKAGES2,
    KILL_X_ENEMIES,
    KILL_X_ENEMIES_OF_TYPE,
    JUMP_X_TIMES,
    DOUBLE_JUMP_X_TIMES,
    BUMP_X_OBSTACLES,
    GET_SCORE_X,
    RUN_X_METERS,
    SPEND_X_SECS_IN_AIR,
    RUN_X_METERS_WITH_Y_POWERUP,
    COLLECT_X_POWERUP_Y_TIMES,
    COLLECT_X_COINS,
    COLLECT_X_COIN_STREAKS,
    COLLECT_X_COINS_WITH_MAGNET,
};
/// These count how runs end.
constexpr std::array RUN_END_TYPES = {RUN_X_TIMES, DIE_X_TIMES};
/// One moment of a run completes these.
constexpr std::array RUN_MOMENT_TYPES = {CATCH_BAD_GUY, KILL_HELICOPTER, DIE_BETWEEN_X_Y};
/// These count what the player gains between runs.
constexpr std::array COLLECTION_TYPES = {UNLOCK_X_KYRELS, RANK_25_X_KYRELS, UNLOCK_X_WEAPONS};
// These send the player to the weapon screen, which also makes them unskippable. UNLOCK_X_WEAPONS
// is not one of them: it has a count and no screen.
constexpr std::array ARMOURY_TYPES = {UNLOCK_ANY_WEAPON, UPGRADE_ANY_WEAPON, OPEN_A_WEAPON_BRIEFCASE};
// The same for the power-up screen. UNLOCK_ALL_POWER_UPS, MAX_ALL_POWER_UPS and PLAYER_LEVEL_X are
// in no table, so they have neither a count nor a screen.
constexpr std::array SHOP_TYPES = {UNLOCK_X_POWER_UP, UPGRADE_ANY_POWER_UP, UNLOCK_ANY_POWER_UP};

bool IsAmong(MetaMission::eType type, std::span<const MetaMission::eType> types) {
    return std::ranges::find(types, type) != types.end();
}

} // namespace

ENGINE_DESCRIBE(MetaMission, type) {
    // Only the definition is listed. The state and the count live in the saved record,
    // `Initialise` sets the source and the id, and `_shownComplete` lasts only in memory.
    type.Field("_type", &MetaMission::_type)
        .Field("_enemyType", &MetaMission::_enemyType)
        .Field("_distanceRange", &MetaMission::_distanceRange)
        .Field("_groupIndex", &MetaMission::_groupIndex)
        .Field("_timePeriod", &MetaMission::_timePeriod)
        .Field("_countTarget", &MetaMission::_countTarget)
        .Field("_nameLocalisationNode", &MetaMission::_nameLocalisationNode)
        .Field("_descriptionLocalisationNode", &MetaMission::_descriptionLocalisationNode)
        .Field("_gemSkipCost", &MetaMission::_gemSkipCost)
        .Field("_isStartMission", &MetaMission::_isStartMission)
        .Field("_isLoopBackPoint", &MetaMission::_isLoopBackPoint)
        .Field("_powerUpType", &MetaMission::_powerUpType)
        .Field("_playerLevel", &MetaMission::_playerLevel)
        .Field("_achievementId", &MetaMission::_achievementId)
        .Field("_icon", &MetaMission::_icon)
        .Field("_missionPrefabName", &MetaMission::_missionPrefabName)
        .Field("_environment", &MetaMission::_environment);
}

Ref<SceneObject> MetaMission::_pMissionPrefab() const {
    return Resources::LoadTemplate(_missionPrefabName);
}

// Types from the other three tables advance outside runs, so `SafeSave` writes them at once.
bool MetaMission::IsActionPhaseMissionType(eType missionType) {
    return IsAmong(missionType, PERIOD_TYPES) || IsAmong(missionType, RUN_END_TYPES) ||
           IsAmong(missionType, RUN_MOMENT_TYPES);
}

bool MetaMission::MissionTypeIsSkippable() const {
    return MissionTypeGoToScreen() == eGoToScreen::NONE;
}

MetaMission::eGoToScreen MetaMission::MissionTypeGoToScreen() const {
    if (IsAmong(_type, SHOP_TYPES)) {
        return eGoToScreen::POWER_UP;
    }
    return IsAmong(_type, ARMOURY_TYPES) ? eGoToScreen::WEAPON : eGoToScreen::NONE;
}

bool MetaMission::MissionTypeRequiresCount() const {
    return IsAmong(_type, PERIOD_TYPES) || IsAmong(_type, RUN_END_TYPES) || IsAmong(_type, COLLECTION_TYPES);
}

bool MetaMission::MissionTypeRequiresTimePeriod() const {
    return IsAmong(_type, PERIOD_TYPES);
}

bool MetaMission::_pUsesPowerUpTypeProperty() const {
    return _type == UNLOCK_X_POWER_UP || _type == RUN_X_METERS_WITH_Y_POWERUP || _type == COLLECT_X_POWERUP_Y_TIMES;
}

bool MetaMission::CanAfford() const {
    // A balance equal to the cost is enough. A reached objective is refused, as there is nothing
    // left to skip.
    return _state == eState::IN_PROGRESS && CurrencyManager::_pGems() >= _gemSkipCost;
}

float MetaMission::CalculateProgress() const {
    switch (_state) {
    case eState::NULL_:
    case eState::READY:
        return 0;
    case eState::IN_PROGRESS:
        // A count of 3 with a target of 4 gives 0.75. The check on the target avoids a division by
        // zero, and a mission without a count stays at 0 until it is done.
        return MissionTypeRequiresCount() && _countTarget > 0 ? _countProgress / static_cast<float>(_countTarget) : 0;
    case eState::OBJECTIVE_COMPLETE:
    case eState::CLAIMABLE:
    case eState::CLAIMED:
    case eState::ARCHIVED:
        return 1;
    }
    // Each named state has returned above, so only a number outside the enum gets here.
    Log::Error("[MetaMission] CalculateProgress: Unexpected state: {}", EnumName(_state));
    return 0;
}

float MetaMission::_pProgressPercent() const {
    return Math::Clamp01(CalculateProgress()) * 100;
}

std::string MetaMission::_pName() const {
    return Localise(_nameLocalisationNode);
}

std::string MetaMission::_pDescription() const {
    const std::string text = LocalisationFacade::Instance().GetString(_descriptionLocalisationNode).value_or("");
    if (text.empty()) {
        // A missing translation shows its key, not a blank line.
        return _descriptionLocalisationNode;
    }
    // The range decides, not the type: without an upper bound the text receives the count target,
    // and with a range of 100 to 200 it receives both numbers.
    if (_distanceRange.y <= 0) {
        return Strings::Substitute(text, {std::to_string(_countTarget)});
    }
    return Strings::Substitute(text, {std::to_string(_distanceRange.x), std::to_string(_distanceRange.y)});
}

std::string MetaMission::GetStatusDisplayText() const {
    return fmt::format("{}/{}", Strings::Fixed(_countProgress), _countTarget);
}

void MetaMission::Initialise(EMissionSource missionSource, const std::string& missionId, bool resetData,
                             int startMissionGroupIdx) {
    _missionSource = missionSource;
    // The id is part of the save key, so it must be set before `Load` or `Save`.
    _missionId = missionId;
    // A reset passes for a missing record, so the old one is overwritten below.
    const SavedRecord::eRead read = resetData ? SavedRecord::eRead::ABSENT : Load();
    if (read == SavedRecord::eRead::SOUND) {
        return;
    }
    // With a starting group of 0, a start mission of group 0 begins in progress, while one of
    // group 1 is only ready.
    _state = _isStartMission && _groupIndex == startMissionGroupIdx ? eState::IN_PROGRESS : eState::READY;
    _countProgress = 0;
    // The fresh state is kept in memory only; the damaged record is not overwritten at this point.
    if (read == SavedRecord::eRead::DAMAGED) {
        return;
    }
    Save();
    // The state was assigned directly, not through `SetState`, so the report has to be made here.
    if (_state == eState::IN_PROGRESS) {
        ReportAvailable();
    }
}

void MetaMission::Save() const {
    // Skipping the write leaves the previous record in place, and that is what a restart during
    // the run loads.
    if (!_pIsObjectiveComplete()) {
        Write(_state);
    }
}

void MetaMission::SaveCompletion() const {
    if (_pIsObjectiveComplete()) {
        Write(eState::CLAIMABLE);
    }
}

void MetaMission::Write(eState state) const {
    // States are stored as numbers, so their order must not change. `SaveCompletion` writes 3 for
    // CLAIMABLE while memory still holds 2.
    const std::string text = fmt::format(R"({{"State":{},"CountProgress":{}}})", static_cast<int>(state),
                                         Strings::FromFloat(_countProgress));
    Store::SetString(_pPrefsSaveString(), text);
    // Comes after the store has the text, so the manager can already read the new record.
    MetaMissionManager::OnMissionSaved(*this);
}

void MetaMission::SafeSave() const {
    if (!_pIsActionPhaseMission()) {
        Save();
    }
}

void MetaMission::SetState(eState state) {
    // Setting the same state again causes no second event, report or save.
    if (state == _state) {
        return;
    }
    // The new state is in place before anyone is told, so listeners that look at the mission see
    // it.
    const eState oldState = std::exchange(_state, state);
    const bool isShownInHud = _missionSource == EMissionSource::NARRATIVE || _missionSource == EMissionSource::DAILY;
    // Achievements complete without a HUD notice, and so does any mission while no HUD exists.
    if (state == eState::CLAIMABLE && isShownInHud && Screen_HUD::_pInstance()) {
        Screen_HUD::_pInstance()->AddMissionComplete(this);
    } else if (state == eState::IN_PROGRESS && oldState != eState::OBJECTIVE_COMPLETE) {
        // A mission that `ZeroProgress` takes back from a reached objective is not newly
        // available, so the condition leaves it out.
        ReportAvailable();
    }
    MetaMissionManager::OnMissionStateChanged(*this, oldState);
    // The manager may have moved this mission on meanwhile, and it is that state which is saved.
    Save();
}

void MetaMission::AddToCount(float add) {
    if (_state != eState::IN_PROGRESS) {
        return;
    }
    _countProgress += add;
    const auto target = static_cast<float>(_countTarget);
    if (_countProgress >= target) {
        // With a target of 10, a count of 8 and 5 more, the sum of 13 is cut to 10, so the status
        // never reads 13/10.
        _countProgress = target;
        // A narrative mission waits for the end of the run before its claim; the other sources can
        // be claimed at once.
        SetState(_missionSource == EMissionSource::NARRATIVE ? eState::OBJECTIVE_COMPLETE : eState::CLAIMABLE);
    }
    // Covers a count still short of the target, for which `SetState` was not called.
    SafeSave();
}

void MetaMission::ZeroProgress() {
    // Must come before `SetState`, which saves the count along with the state.
    _countProgress = 0;
    if (_pIsObjectiveComplete()) {
        SetState(eState::IN_PROGRESS);
    }
    SafeSave();
}

void MetaMission::Reset() {
    _countProgress = 0;
    // `SetState` would return early for a mission that is already ready, and the zeroed count
    // would not be saved.
    if (_pIsReady()) {
        Save();
    } else {
        SetState(eState::READY);
    }
}

bool MetaMission::OnMissionComplete() {
    if (_state != eState::IN_PROGRESS) {
        return false;
    }
    // Goes straight to CLAIMABLE, even for a narrative mission, and leaves the count as it was.
    SetState(eState::CLAIMABLE);
    return true;
}

bool MetaMission::OnVideoAndSkip() {
    if (!OnMissionComplete()) {
        return false;
    }
    if (const Ref<ProjectAnalyticsFacade> analytics = ProjectAnalyticsFacade::_pInstance()) {
        analytics->OnMetaMissionSkipped(*this, ProjectAnalyticsFacade::EMetaMissionSkipType::AD, 0);
    }
    return true;
}

bool MetaMission::OnClaim() {
    // Both states are accepted because the results claim a reached objective directly, without the
    // step to CLAIMABLE.
    if (!_pIsObjectiveComplete() && !_pIsClaimable()) {
        return false;
    }
    SetState(eState::CLAIMED);
    return true;
}

SavedRecord::eRead MetaMission::Load() {
    const std::string key = _pPrefsSaveString();
    const SavedRecord::eRead read = SavedRecord::Read(key, [this](SavedRecord& saved) {
        _state = static_cast<eState>(
            saved.GetInt("State", static_cast<int>(eState::READY), static_cast<int>(eState::ARCHIVED)));
        _countProgress = saved.GetFloat("CountProgress");
    });
    // A negative target becomes 0, so the range passed to the repair is never upside down.
    const auto target = static_cast<float>(std::max(_countTarget, 0));
    // A saved count of 14 no longer fits if the target is now 10. The repaired value is written
    // back at once.
    if (read == SavedRecord::eRead::SOUND && (_countProgress < 0 || _countProgress > target)) {
        _countProgress = SavedRecord::Repair(key, "CountProgress", _countProgress, 0.0f, target);
        Save();
    }
    return read;
}

void MetaMission::ReportAvailable() {
    if (const Ref<ProjectAnalyticsFacade> analytics = ProjectAnalyticsFacade::_pInstance()) {
        analytics->OnMetaMissionAvailable(*this);
    }
}
