/*
 * Gathers what happens in play into a run record and sends events on progress, runs, rewards and
 * shops. A run opens with OnRunMissionStarted, which resets the counters; the frame hook, the
 * power-up calls and the revive calls then feed it, and OnRunMissionCompleted, OnRunMissionFailed
 * or OnRunMissionAbandoned closes it and reports the totals. Boosts are noted in a set of their
 * own, which the start of a run leaves alone. The mission id outlives the record, so that reward
 * and purchase reports sent between runs can still fill their mission block.
 */
#pragma once

#include "foundation/lifecycle/FrameRateTracker.h"
#include "inrun_ui/tutorials/ActionPhaseFTUEController.h"
#include "inrun_ui/tutorials/OnboardingManager.h"
#include "meta/boosts/MetaBoost.h"
#include "meta/heroines/MetaKyrel.h"
#include "meta/powerups/MetaPowerUp.h"
#include "meta/rewards/Rewards.h"
#include "meta/weapons/WeaponTypes.h"
#include "run/GameController.h"
#include "run/heroine/Player.h"
#include "run/world/pickups/LevelPickUp.h"
#include "services/ads/RewardVideoAdButtonHelper.h"
#include "shell/startup/InitialisationObject.h"

#include <map>
#include <set>

class MetaMission;
class MetaWeapon;
class RewardDefinition;

namespace AnalyticsData {
// Only references to these records appear in this header, so forward declarations are enough; a
// source file that fills them needs the full definitions.
struct ActiveSkillWeaponData;
struct MissionData;
struct MissionFailedData;
} // namespace AnalyticsData

/// Turns what happens in the game into analytics events: callers say what happened, and it fills the event's record.
/// A report with a value that has no text is refused with an error line, and changes nothing.
class ProjectAnalyticsFacade : public InitialisationObject, public RewardVideoAdButtonHelper::IAnalyticsEventHandler {
    ENGINE_TYPE(ProjectAnalyticsFacade, InitialisationObject)

public:
    // NULL_ has no entry in the text table, so an abandoned report that carries it is refused and
    // the run record stays open.
    enum class ERunMissionAbandonedType { NULL_, MAIN_SCREEN, EXIT_APP };
    enum class EMetaMissionSkipType { NULL_, GEMS, AD };
    enum class ERunMissionItemCollectedType { NULL_, POWER_UP, MISSION_ITEM };
    enum class ERunMissionRevivePopupType { NULL_, GEMS_OR_AD, NO_ADS_AVAILABLE };
    // None of these is sent as text: the two REVIVE_ values announce that a revive is coming, and
    // the other values withdraw that announcement.
    enum class ERunMissionRevivePopupResult { NULL_, NO_REVIVE_TIMEOUT, NO_REVIVE_SKIP, REVIVE_AD, REVIVE_GEMS };
    enum class ERewardVideoAdType { NULL_, DAILY, MISSION_REVIVE, STARTER_POWER_UP };
    // Shop reports look up their text by enumerator, so the explicit numbers, with their gap at 3,
    // do not reach those events. A new shop also needs an entry in the shop text table, or its
    // reports are refused.
    enum class EShopType { NULL_ = 0, SHOP_POPULAR = 1, SHOP_POWERUPS = 2, ARMOURY = 4, BOOSTS = 5 };
    enum class EShopSource { NULL_, MAIN_MENU_TAB, MAIN_MENU_PLAY, MISSION };

    static constexpr const char* LOG_TAG = "[ProjectAnalyticsFacade] ";
    static constexpr const char* SAVEKEY_CURRENT_KYREL = "PAF_CA";
    static constexpr const char* SAVEKEY_CURRENT_WEAPON = "PAF_CW";

    static Ref<ProjectAnalyticsFacade> _pInstance() { return _instance; }

    // The player's progress.
    void OnFTUEDialog(OnboardingManager::eFTUEState ftueState);
    void OnActionPhaseTutorialStep(ActionPhaseFTUEController::eAnalyticsEvent ftueEvent, int diamondsReceived,
                                   int coinsReceived, int tokensReceived);
    void OnPlayerLevelUp();
    void OnKyrelUnlock(const MetaKyrel& kyrel, MetaKyrel::EUnlockType unlockType, int unlockCost);
    void OnKyrelRankUp(const MetaKyrel& kyrel);
    void OnKyrelLevelUp(const MetaKyrel& kyrel, int diamondsSpend, int coinsSpend, int tokensSpend);
    void OnMainKyrelSelected();
    void OnWeaponSelected();
    void OnWeaponUnlocked(eWeaponType weaponType, const PurchaseCost& unlockCost);
    void OnWeaponUpgraded(eWeaponType weaponType, const PurchaseCost& upgradeCost);
    void OnWeaponStartUnlocked(const MetaWeapon& weapon);
    void OnWeaponLevelUp(const MetaWeapon& weapon, int diamondsSpend, int coinsSpend);
    void OnWeaponLevelUp(const MetaWeapon& weapon, const PurchaseCost& levelUpCost);
    void OnMetaMissionAvailable(const MetaMission& mission);
    void OnMetaMissionSkipped(const MetaMission& mission, EMetaMissionSkipType skipType, int gemCost);
    void OnMetaMissionCompleted(const MetaMission& mission);

    // A run.
    void OnBoostShopEnter() { _boostsPurchased.clear(); }
    // The set holds a type once, so buying ARMOR twice still gives 1 in the ended event. Nothing
    // is sent from here: OnPurchaseRunMissionBoost reports the payment but does not fill this set,
    // so a purchase needs both calls to show up in both places.
    void OnBoostPurchased(MetaBoost::EType boostType) { _boostsPurchased.insert(boostType); }
    void OnRunMissionStarted(const std::string& missionId);
    void OnRunMissionCompleted();
    void OnRunMissionFailed(Player::EDeathReason failedType);
    void OnRunMissionAbandoned(ERunMissionAbandonedType abandonedType);
    // A missing entry is created at 0, so the first power-up of a type gives 1. The count is sent
    // with the completed and failed events.
    void OnRunMissionPowerUpShown(LevelPickUp::eType powerUpType) { ++_powerUpShownCount[powerUpType]; }
    void OnRunMissionPowerUpCollected(LevelPickUp::eType powerUpType);
    void OnRunMissionItemCollected(ERunMissionItemCollectedType itemType, const std::string& itemName, int itemAmount);
    void OnRunMissionRevivePopupShown(ERunMissionRevivePopupType popupType);
    // Belongs between the popup and OnRunMissionRevive: the revive event takes its price from
    // here, and a revive with no positive result before it logs a warning.
    void OnRunMissionRevivePopupResult(ERunMissionRevivePopupResult popupResult, int gemCost);
    void OnRunMissionRevive(GameController::EReviveReason reviveType);

    // Rewards and shops.
    void OnRewardVideoAdWatched(ERewardVideoAdType rvType, const std::string& rewardId = {});
    void OnRewardVideoAdWatched(const std::string& rvType, const std::string& rewardId = {});
    void OnRewardCollected(Rewards::ERewardSourceType rewardSource, Ref<RewardDefinition> reward);
    void OnShopEntered(EShopType shopType, EShopSource shopSource);
    void OnShopClicked(EShopType shopType, EShopSource shopSource, const std::string& buttonId);
    void OnPurchasePowerUpUnlock(EShopSource shopSource, MetaPowerUp::EType powerUpType,
                                 const PurchaseCost& purchaseCost);
    void OnPurchasePowerUpUpgrade(EShopSource shopSource, MetaPowerUp::EType powerUpType,
                                  const PurchaseCost& purchaseCost);
    void OnPurchaseWeaponBriefcase(EShopSource shopSource, eWeaponCategoryType weaponCategory,
                                   const PurchaseCost& purchaseCost);
    void OnPurchaseRunMissionBoost(EShopSource shopSource, MetaBoost::EType boostType,
                                   const PurchaseCost& purchaseCost);
    void OnPurchaseItem(EShopType shopType, EShopSource shopSource, const std::string& itemType,
                        const std::string& itemName, const PurchaseCost& purchaseCost);

    // A watched video is reported by whoever offered it, so the buttons' own hooks send nothing.
    void OnRewardVideoAdButtonShown(RewardVideoAdButtonHelper&) override {}
    void OnRewardVideoAdButtonGone(RewardVideoAdButtonHelper&, RewardVideoAdButtonHelper::EAnalyticsUserAction,
                                   const std::string&) override {}
    void OnRewardVideoAdStarted(RewardVideoAdButtonHelper&) override {}
    void OnRewardVideoAdRewarded(RewardVideoAdButtonHelper&) override {}
    void OnRewardVideoAdComplete(RewardVideoAdButtonHelper&, bool) override {}

private:
    void OnCreate() override;
    void OnFrame() override { UpdateRunMission(); }
    void OnAppQuit() override;
    void startInitialising() override;

    void InitCurrentKyrel();
    void InitCurrentWeapon();
    void SetCurrentKyrel(MetaKyrel::eType type);
    void SetCurrentWeapon(eWeaponType type);

    void StartRunMission(const std::string& missionId);
    void UpdateRunMission();
    /// Closes the run record, and gives the mission that was active when it was opened.
    Ref<MetaMission> StopRunMission(std::string_view operation);
    void ReviveRunMission(GameController::EReviveReason reviveType);
    void _OnRunMissionItemCollected(ERunMissionItemCollectedType itemType, const std::string& itemName, int itemAmount);

    /// Fills the blocks that the events of a run share.
    template <class Data>
    void AddRunParameters(Data& data) const;
    void AddRunMissionParameters(AnalyticsData::MissionData& data) const;
    void AddActiveSkillWeaponParameters(AnalyticsData::ActiveSkillWeaponData& data) const;
    void AddMissionEndedParameters(AnalyticsData::MissionFailedData& data, Ref<MetaMission> singleMission,
                                   Player::EDeathReason failedType) const;
    void AddPowerUpParameters(AnalyticsData::MissionFailedData& data) const;

    static inline Ref<ProjectAnalyticsFacade> _instance;

    /// What was last reported, so that a change is reported once, also across a restart.
    MetaKyrel::eType _currKyrel = MetaKyrel::eType::NONE;
    eWeaponType _currWeapon = eWeaponType::NONE;
    /// Of the latest visit to the boost panel.
    std::set<MetaBoost::EType> _boostsPurchased;

    // The run record.
    bool _isRunMissionActive = false;
    /// Stays after the run, until the next one starts.
    std::string _currRunMissionId;
    // Taken when the run starts and handed over by StopRunMission, so it is null between runs. A
    // null mission is reported as progress 0.
    Ref<MetaMission> _currSingleMission;
    // Both maps are emptied when a run starts, and a type without an entry counts as 0.
    std::map<LevelPickUp::eType, int> _powerUpShownCount;
    std::map<LevelPickUp::eType, int> _powerUpCollectedCount;
    // Set when the popup is reported and sent again with the revive that follows, because the
    // revive call does not carry it.
    ERunMissionRevivePopupType _currRunMissionRevivePopupType = ERunMissionRevivePopupType::NULL_;
    // Set by a positive popup result and used up by the next revive report, so one answer covers
    // one revive.
    bool _isExpectingRunMissionRevive = false;
    // Price of the latest gem revive, for the revive event; the total next to it is for the events
    // that end a run. Revives at 5 and then 10 gems leave 10 here and 15 in the total.
    int _runMissionReviveCost = 0;
    int _runMissionReviveCostTotal = 0;
    int _runMissionReviveCountGems = 0;
    int _runMissionReviveCountAd = 0;
    FrameRateTracker _runMissionFrameRateTracker;
};
