// The facade's life cycle, and its reports of the player's progress. Runs and shops have files of their own.

#include "services/analytics/ProjectAnalyticsFacade.h"

#include "engine/storage/Store.h"
#include "meta/heroines/MetaKyrelManager.h"
#include "meta/missions/MetaMission.h"
#include "meta/rewards/RewardManager.h"
#include "meta/weapons/MetaWeaponManager.h"
#include "run/score/ScoreManager.h"
#include "services/analytics/AnalyticsParameters.h"
#include "services/analytics/AnalyticsService.h"

using namespace AnalyticsData;
using namespace AnalyticsParameters;

namespace {

using Facade = ProjectAnalyticsFacade;

// A source that is missing from this table keeps the mission's events from being sent, so a new
// source needs a row here.
constexpr ParamValue<MetaMission::EMissionSource> _sMetaMissionTypeParamValues[] = {
    {MetaMission::EMissionSource::NARRATIVE, "Narrative"},
    {MetaMission::EMissionSource::DAILY, "Daily"},
    {MetaMission::EMissionSource::ACHIEVEMENT, "Achievement"},
};

// OnMetaMissionSkipped sends nothing for a skip type without a row.
constexpr ParamValue<Facade::EMetaMissionSkipType> _sMetaMissionSkipTypeParamValues[] = {
    {Facade::EMetaMissionSkipType::GEMS, "Hard Currency"},
    {Facade::EMetaMissionSkipType::AD, "RV"},
};

/// NONE, with the complaint as an error line, when the stored text names nothing.
template <class E>
E LoadRemembered(const char* key, E current, std::string_view complaint) {
    // Offers the current value's name as the fallback, a name that can be turned back into a value
    // when nothing is stored.
    const std::string name = Store::GetString(key, EnumName(current));
    const std::optional<E> value = EnumFromName<E>(name);
    if (!value) {
        Log::Error("{}{}: {}", Facade::LOG_TAG, complaint, name);
    }
    // E therefore needs a NONE value.
    return value.value_or(E::NONE);
}

/// Keeps the choice, and stores its name for the next session when it has changed.
template <class E>
void Remember(const char* key, E& current, E chosen) {
    // An unchanged choice costs no write to the store.
    if (chosen != current) {
        current = chosen;
        Store::SetString(key, EnumName(chosen));
    }
}

// Sends both the number and the name of the step, so renumbering or renaming a value of the
// enumeration changes what is reported. Each step goes out as "mandatory".
template <class E>
void SendTutorialStep(const char* tutorialName, E step, const CurrencyReceivedData& received) {
    TutorialStepData data;
    data.tutorialName = tutorialName;
    data.stepType = "mandatory";
    data.tutorialStepID = static_cast<int>(step);
    data.tutorialStepName = EnumName(step);
    AddGlobalParameters(data.globalData);
    data.currencyReceivedData = received;
    AnalyticsService::Instance().Notify_TutorialStep(data);
}

/// Fills what the events of a mission share. False, with an error line, when the mission has no source.
template <class Data>
bool AddMetaMissionParameters(Data& data, const MetaMission& mission, const std::string& operation) {
    Text missionType;
    // Checked before any field is filled, so a mission that is turned away leaves the record as it
    // was. The operation's name goes into the error line and shows which event was dropped.
    if (!RequireText(_sMetaMissionTypeParamValues, mission._pMissionSource(), operation + ": Invalid missionType",
                     missionType)) {
        return false;
    }
    // The events of these missions are always reported as outside the tutorial.
    data.isTutorial = false;
    // The difficulty is the group index as text: index 2 becomes "2".
    data.missionDifficulty = std::to_string(mission._pGroupIndex());
    data.missionDesc = mission._pDescription();
    AddGlobalParameters(data.globalData);
    AddMissionParameters(data.missionData, mission._pMissionId(), *missionType, mission._pName());
    return true;
}

} // namespace

ENGINE_DESCRIBE(ProjectAnalyticsFacade, type) {}

void ProjectAnalyticsFacade::OnCreate() {
    InitialisationObject::OnCreate();
    // A second instance destroys its owner and returns before it subscribes. Otherwise both would
    // handle the managers' events, and each weapon upgrade would be reported twice.
    if (_instance) {
        Log::Error("{}Instance already exists", LOG_TAG);
        Destroy(&Owner());
        return;
    }
    _instance = this;
    RewardManager::_OnRewardReceived.Subscribe(this, &ProjectAnalyticsFacade::OnRewardCollected);
    MetaWeaponManager::_OnWeaponUnlocked.Subscribe(this, &ProjectAnalyticsFacade::OnWeaponUnlocked);
    MetaWeaponManager::_OnWeaponUpgraded.Subscribe(this, &ProjectAnalyticsFacade::OnWeaponUpgraded);
    MetaWeaponManager::_OnWeaponSelected.Subscribe(this, &ProjectAnalyticsFacade::OnWeaponSelected);
}

// Loads the remembered heroine and weapon before it reports FINISHED, as the swap events compare
// new selections with them.
void ProjectAnalyticsFacade::startInitialising() {
    InitialisationObject::startInitialising();
    _currentState = InitialisationState::INITIALISING;
    InitCurrentKyrel();
    InitCurrentWeapon();
    _currentState = InitialisationState::FINISHED;
}

void ProjectAnalyticsFacade::InitCurrentKyrel() {
    _currKyrel = LoadRemembered(SAVEKEY_CURRENT_KYREL, _currKyrel, "InitCurrentKyrel: Unrecognised kyrel ID");
}

void ProjectAnalyticsFacade::InitCurrentWeapon() {
    _currWeapon = LoadRemembered(SAVEKEY_CURRENT_WEAPON, _currWeapon, "InitCurrentWeapon: Unrecognised weapon ID");
}

// Updates the choice that the next swap is compared with, in memory and in the store.
void ProjectAnalyticsFacade::SetCurrentKyrel(MetaKyrel::eType type) {
    Remember(SAVEKEY_CURRENT_KYREL, _currKyrel, type);
}

void ProjectAnalyticsFacade::SetCurrentWeapon(eWeaponType type) {
    Remember(SAVEKEY_CURRENT_WEAPON, _currWeapon, type);
}

// Describes the remembered heroine and weapon, not those that the managers hold as active, so the
// result depends on SetCurrentKyrel and SetCurrentWeapon having been called. When the heroine is
// not found, the ability is sent as the name of NONE instead of null.
void ProjectAnalyticsFacade::AddActiveSkillWeaponParameters(ActiveSkillWeaponData& data) const {
    const Ref<MetaKyrel> kyrel = MetaKyrelManager::GetKyrelFromType(_currKyrel);
    data.activeSkill = EnumName(kyrel ? kyrel->_pAbilityType() : MetaKyrel::eAbility::NONE);
    data.activeWeapon = EnumName(_currWeapon);
}

// A dialog step grants nothing, which is reported as three zeros and not as absent amounts.
void ProjectAnalyticsFacade::OnFTUEDialog(OnboardingManager::eFTUEState ftueState) {
    SendTutorialStep("dialog", ftueState, {0, 0, 0});
}

void ProjectAnalyticsFacade::OnActionPhaseTutorialStep(ActionPhaseFTUEController::eAnalyticsEvent ftueEvent,
                                                       int diamondsReceived, int coinsReceived, int tokensReceived) {
    // The order of the braces is that of CurrencyReceivedData: hard currency, soft currency,
    // tokens.
    SendTutorialStep("actionPhase", ftueEvent, {diamondsReceived, coinsReceived, tokensReceived});
}

// The level is read when the event is sent, so the new level must already be in place. Level 7
// gives the name "7".
void ProjectAnalyticsFacade::OnPlayerLevelUp() {
    LevelUpData data;
    data.levelUpName = std::to_string(ScoreManager::_pPlayerLevel());
    AddGlobalParameters(data.globalData);
    // Copies the environment's ID, so it must follow AddGlobalParameters; before that call the
    // field is still absent.
    data.skinName = data.globalData.environment;
    AnalyticsService::Instance().Notify_LevelUp(data);
}

void ProjectAnalyticsFacade::OnKyrelUnlock(const MetaKyrel& kyrel, MetaKyrel::EUnlockType unlockType, int unlockCost) {
    using enum MetaKyrel::EUnlockType;
    // Puts the cost under one currency and 0 under the others: an unlock for 500 COINS gives 0,
    // 500, 0. An unlock type that is none of the three gives only zeros.
    const auto spentIn = [=](MetaKyrel::EUnlockType currency) { return unlockType == currency ? unlockCost : 0; };
    OnKyrelLevelUp(kyrel, spentIn(GEMS), spentIn(COINS), spentIn(SHARDS));
}

// A rank-up shares the event of an unlock, with zeros for all three currencies.
void ProjectAnalyticsFacade::OnKyrelRankUp(const MetaKyrel& kyrel) {
    OnKyrelLevelUp(kyrel, 0, 0, 0);
}

void ProjectAnalyticsFacade::OnKyrelLevelUp(const MetaKyrel& kyrel, int diamondsSpend, int coinsSpend,
                                            int tokensSpend) {
    CharacterLevelUpData data;
    // The heroine is passed on because she need not be the selected one; without her, the event
    // would show the rank and shards of the selected heroine.
    AddGlobalParameters(data.globalData, &kyrel);
    data.currencySpendData = {diamondsSpend, coinsSpend, tokensSpend};
    AnalyticsService::Instance().Notify_CharacterLevelUp(data);
}

void ProjectAnalyticsFacade::OnMainKyrelSelected() {
    const Ref<MetaKyrel> kyrel = MetaKyrelManager::_pActiveKyrel();
    // Selecting the remembered heroine again is no swap and sends nothing.
    if (!kyrel || kyrel->_pType() == _currKyrel) {
        return;
    }
    MainKyrelSwapData data;
    data.oldKyrel = EnumName(_currKyrel);
    data.newKyrel = EnumName(kyrel->_pType());
    // The manager already has the new heroine as active, so the global part describes her, not the
    // old one.
    AddGlobalParameters(data.globalData);
    AnalyticsService::Instance().Notify_MainKyrelSwap(data);
    // Comes last, since the record takes the old name from _currKyrel. Without it, the same
    // selection would be reported again on the next call.
    SetCurrentKyrel(kyrel->_pType());
}

void ProjectAnalyticsFacade::OnWeaponSelected() {
    const Ref<MetaWeapon> weapon = MetaWeaponManager::_pActiveWeapon();
    // The manager may announce a weapon that is already remembered; only a real change goes on.
    if (!weapon || weapon->_pType() == _currWeapon) {
        return;
    }
    WeaponSwapData data;
    data.oldWeapon = EnumName(_currWeapon);
    data.newWeapon = EnumName(weapon->_pType());
    AddGlobalParameters(data.globalData);
    AnalyticsService::Instance().Notify_WeaponSwap(data);
    // Remembered after the record has read the old weapon, in the same order as for heroines.
    SetCurrentWeapon(weapon->_pType());
}

// An unlock is reported as an upgrade to the level that the weapon has.
void ProjectAnalyticsFacade::OnWeaponUnlocked(eWeaponType weaponType, const PurchaseCost& unlockCost) {
    OnWeaponUpgraded(weaponType, unlockCost);
}

// Looks the weapon up for its level and category, which the event needs. When that fails, an error
// line is written and nothing is sent.
void ProjectAnalyticsFacade::OnWeaponUpgraded(eWeaponType weaponType, const PurchaseCost& upgradeCost) {
    if (const Ref<MetaWeapon> weapon = MetaWeaponManager::GetWeaponFromType(weaponType)) {
        OnWeaponLevelUp(*weapon, upgradeCost);
    } else {
        Log::Error("{}OnWeaponLevelUp: Failed to get weapon data: {}", LOG_TAG, EnumName(weaponType));
    }
}

// A weapon that the player has from the start is reported like an upgrade, at no cost.
void ProjectAnalyticsFacade::OnWeaponStartUnlocked(const MetaWeapon& weapon) {
    OnWeaponLevelUp(weapon, 0, 0);
}

void ProjectAnalyticsFacade::OnWeaponLevelUp(const MetaWeapon& weapon, const PurchaseCost& levelUpCost) {
    // A cost of 300 in SOFT_CURRENCY becomes 0 and 300. A cost of another type becomes 0 and 0, so
    // its amount does not show in the event.
    const auto spentIn = [&](PurchaseCost::EType currency) {
        return levelUpCost._pType() == currency ? levelUpCost._pHardSoftCurrencyAmount() : 0;
    };
    OnWeaponLevelUp(weapon, spentIn(PurchaseCost::EType::HARD_CURRENCY), spentIn(PurchaseCost::EType::SOFT_CURRENCY));
}

// The other ways to report a weapon's level end here.
void ProjectAnalyticsFacade::OnWeaponLevelUp(const MetaWeapon& weapon, int diamondsSpend, int coinsSpend) {
    WeaponLevelUpData data;
    data.weaponLevel = weapon._pLevel();
    data.weaponType = EnumName(weapon._pCategoryType());
    data.weaponName = EnumName(weapon._pType());
    AddGlobalParameters(data.globalData);
    // The last value is tokenSpend, which is 0 for every weapon event.
    data.currencySpendData = {diamondsSpend, coinsSpend, 0};
    AnalyticsService::Instance().Notify_WeaponLevelUp(data);
}

void ProjectAnalyticsFacade::OnMetaMissionAvailable(const MetaMission& mission) {
    MissionAvailableData data;
    if (AddMetaMissionParameters(data, mission, "OnMetaMissionAvailable")) {
        AnalyticsService::Instance().Notify_MissionAvailable(data);
    }
}

void ProjectAnalyticsFacade::OnMetaMissionSkipped(const MetaMission& mission, EMetaMissionSkipType skipType,
                                                  int gemCost) {
    MissionSkippedData data;
    // The skip type is looked up only once the mission itself has passed, so a skip writes at most
    // one error line here. Either failure drops the whole event.
    if (AddMetaMissionParameters(data, mission, "OnMetaMissionSkipped") &&
        RequireText(_sMetaMissionSkipTypeParamValues, skipType, "OnMetaMissionSkipped: Invalid skipType",
                    data.skipType)) {
        // The cost is reported as given for both skip types.
        data.hardCurrencySpend = gemCost;
        AnalyticsService::Instance().Notify_MissionSkipped(data);
    }
}

void ProjectAnalyticsFacade::OnMetaMissionCompleted(const MetaMission& mission) {
    MissionCompletedData data;
    if (AddMetaMissionParameters(data, mission, "OnMetaMissionCompleted")) {
        // Added here and not in the shared helper, because the records of available and skipped
        // missions have no such part.
        AddActiveSkillWeaponParameters(data.activeSkillWeaponData);
        // Makes a reward without name or products. The device's service writes no reward key for
        // it, as it does for products only.
        data.rewardData.emplace();
        AnalyticsService::Instance().Notify_MissionCompleted(data);
    }
}
