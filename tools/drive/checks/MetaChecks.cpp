/*
 * Holds the records of the meta-game to the rules that keep its shops, missions, rewards and roads
 * playable. Each check loads a folder or a settings record, walks through it, and puts every rule
 * to Require together with the name of the record at fault. Rules that several kinds of record
 * share, such as prices, texts and reward sets, sit in the helpers at the top. Checks do not
 * depend on each other's order; what they share is the reward catalogue, which is loaded once on
 * first use. Only the trophy road is checked in sequence, since what a reward may be depends on
 * what came before it.
 */
#include "drive/Registry.h"
#include "drive/checks/Require.h"
#include "meta/MetaResources.h"
#include "meta/heroines/MetaKyrelManagerSettings.h"
#include "meta/missions/MetaMissionManager.h"
#include "meta/missions/MetaMissionManagerSettings.h"
#include "meta/powerups/MetaPowerUpManager.h"
#include "meta/rewards/DailyVideoSettings.h"
#include "meta/rewards/RewardSet.h"
#include "meta/roads/MetaTrophyRoadManager.h"
#include "meta/roads/TrophyRoadData.h"
#include "meta/weapons/MetaWeaponManagerSettings.h"

#include <set>

namespace drive {
namespace {

using ItemType = Rewards::ERewardItemType;
using Feature = MetaFeatureManager::EFeatureType;
using enum MetaMission::eType;

/// The tutorials expect one of these on each of the first ranks.
constexpr std::array FEATURE_ORDER = {
    Feature::SHOP,           Feature::ARMOURY,          Feature::UPGRADES,    Feature::ACTION_PHASE_SHOP,
    Feature::DAILY_MISSIONS, Feature::LICENSE_REVOLVER, Feature::LICENSE_SMG, Feature::LICENSE_RIFLE,
    Feature::LICENSE_SPECIAL};
// Upper limit for the items of one trophy road panel, not counting the level-up at its end, which
// is a separate field.
constexpr std::size_t MOST_PANEL_ITEMS = 10;
constexpr int MISSIONS_PER_RANK = 3;

template <class T>
bool IsOneOf(T value, std::initializer_list<T> options) {
    return std::ranges::find(options, value) != options.end();
}

/// Loads a folder that must hold one record for every value of an enumeration, except its first, which means none.
template <class T, class Kind>
std::vector<Ref<T>> LoadOneOfEach(const char* folder, Kind (T::*getKind)() const) {
    const std::vector<Ref<T>> records = Resources::LoadAll<T>(folder);
    const std::vector<Kind> kinds = EnumValues<Kind>();
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        // The count must match exactly, so duplicates fail as well as gaps. With the values NONE,
        // A and B and two records of A, both A (2 instead of 1) and B (0 instead of 1) are
        // reported.
        const int wanted = i == 0 ? 0 : 1;
        Require(std::ranges::count(records, kinds[i], getKind) == wanted, folder,
                fmt::format("needs {} of {}", wanted, EnumName(kinds[i])));
    }
    return records;
}

void CheckTexts(const Record& record, std::initializer_list<std::string> texts) {
    for (const std::string& text : texts) {
        // A leading exclamation mark is how a text that could not be looked up shows itself, so no
        // real text may begin with one.
        Require(!text.starts_with('!'), record.Name(), "has no text for " + text);
    }
}

// A price in coins or gems that is above zero. Any other type of cost fails, whatever its amount.
bool IsPaidFromWallet(const PurchaseCost& cost) {
    return IsOneOf(cost._pType(), {PurchaseCost::EType::SOFT_CURRENCY, PurchaseCost::EType::HARD_CURRENCY}) &&
           cost._pHardSoftCurrencyAmount() > 0;
}

bool IsInCatalogue(Ref<RewardDefinition> reward) {
    // Loaded on the first call and kept for the rest of the process, since this is asked for each
    // reward of every set, panel and slot.
    static const auto catalogue = Resources::LoadAll<RewardDefinition>(MetaResources::GAME_DATA_REWARDS_PATH);
    return std::ranges::find(catalogue, reward) != catalogue.end();
}

// Checks a set from which rewards are drawn by chance. Pass true for `mayHoldWeapons` only where
// the armoury must already be open, as it is for the briefcases of the weapon categories.
void CheckRewardSet(Ref<RewardSet> set, bool mayHoldWeapons) {
    bool hasRepeatable = false;
    for (int i = 0; i < std::ssize(set->_pRewards()); ++i) {
        const Ref<RewardDefinition> reward = set->_pRewards()[i];
        const float chance = set->GetRelativeChance(i);
        // A chance of 3 passes, while 0 and 0.5 both fail.
        Require(chance > 0 && chance == std::floor(chance), set->Name(), "needs positive whole chances");
        Require(IsInCatalogue(reward), set->Name(), "may only hold rewards of the catalogue");
        Require(reward->_pRewardItemType() != ItemType::KYREL_UNLOCK, set->Name(), "may not unlock a heroine");
        Require(mayHoldWeapons || reward->_pRewardItemType() != ItemType::WEAPON, set->Name(),
                "could give a weapon before the armoury opens");
        hasRepeatable = hasRepeatable || !reward->_pIsOneOff();
    }
    // One-off rewards can run out, so at least one must be left that can be given again. This also
    // fails an empty set, which the loop would pass.
    Require(hasRepeatable, set->Name(), "needs a repeatable reward");
}

void CheckRewards() {
    std::set<std::string> ids;
    for (const auto& reward : Resources::LoadAll<RewardDefinition>(MetaResources::GAME_DATA_REWARDS_PATH)) {
        const std::string& name = reward->Name();
        const bool isSingle = IsOneOf(reward->_pRewardItemType(), {ItemType::WEAPON, ItemType::KYREL_UNLOCK});
        // An empty id is rejected before it reaches the set. Inserting reports false for an id
        // that is already there, which catches duplicates on their second appearance.
        Require(!reward->_pRewardId().empty() && ids.insert(reward->_pRewardId()).second, name, "needs its own id");
        Require(reward->_pRewardItemType() != ItemType::NULL_, name, "gives nothing");
        // A weapon or a heroine can be given only once at a time, so its amount is exactly 1;
        // other rewards need any amount above zero.
        Require(isSingle ? reward->_pRewardItemAmount() == 1 : reward->_pRewardItemAmount() > 0, name,
                "has a wrong amount");
        Require(reward->_pRewardIcon() && reward->_pRewardIconLocked(), name, "needs both icons");
        CheckTexts(*reward, {reward->_pRewardNameNode()});
    }
    const std::string videoId = Resources::Load<DailyVideoSettings>("DailyVideoSettings")->_pDailyVideoRewardId();
    // The id from the settings doubles as the file name in the rewards folder, so renaming that
    // file breaks the link. A missing record fails here before its type is read.
    const auto videoReward = Resources::Load<RewardDefinition>(MetaResources::GAME_DATA_REWARDS_PATH + videoId);
    Require(videoReward && videoReward->_pRewardItemType() == ItemType::GEM, "DailyVideoSettings", "must give gems");
}

void CheckHeroines() {
    using enum MetaKyrel::eType;
    // Called only for its checks: no two heroines may share an ability, and none may go unused.
    // The next line loads the same folder again, now counted by heroine.
    LoadOneOfEach(MetaResources::GAME_DATA_KYRELS_PATH, &MetaKyrel::_pAbilityType);
    for (const auto& kyrel : LoadOneOfEach(MetaResources::GAME_DATA_KYRELS_PATH, &MetaKyrel::_pType)) {
        const std::string& name = kyrel->Name();
        const bool hasTokens = kyrel->_pUnlockCostShards() > 0;
        // Adds up conditions, not amounts: 500 coins and 20 gems make 2 kinds of price. A locked
        // heroine must come to 1, and the one who starts unlocked to 0.
        const int prices = (kyrel->_pUnlockCostCoins() > 0) + (kyrel->_pUnlockCostGems() > 0) + hasTokens;
        Require(kyrel->_pStartLocked() == (kyrel->_pType() != ZARVEL), name, "only ZARVEL starts unlocked");
        Require(prices == (kyrel->_pStartLocked() ? 1 : 0), name, "needs one kind of price when locked");
        // The comparison works both ways: these three must have a price in tokens, and nobody else
        // may.
        Require(hasTokens == IsOneOf(kyrel->_pType(), {KOLVRA, HESMER, YURDAL}), name,
                "only three heroines have tokens");
        // The token's picture is only needed where there are tokens to collect.
        Require(kyrel->_pKyrelIconSprite() && (!hasTokens || kyrel->_pCollectToken()), name, "lacks a picture");
        Require(kyrel->_pType() != YURDAL || kyrel->_pAbilityType() == MetaKyrel::eAbility::FREE_SHIELD, name,
                "must have FREE_SHIELD");
        CheckTexts(*kyrel, {kyrel->_pName(), kyrel->_pAbilityName(), kyrel->_pAbilityDescription()});
    }
    const auto settings = Resources::Load<MetaKyrelManagerSettings>("MetaKyrelManagerSettings");
    CheckRewardSet(settings->_pKyrelBriefcaseRewardSet(), false);
    // Both currencies must occur somewhere in the list, so each gets its own search.
    for (const auto type : {PurchaseCost::EType::SOFT_CURRENCY, PurchaseCost::EType::HARD_CURRENCY}) {
        const auto isOfType = [type](const PurchaseCost& cost) { return cost._pType() == type; };
        Require(std::ranges::any_of(settings->_pExtraKyrelRanksCosts(), isOfType), settings->Name(),
                "needs a coin and a gem price for extra ranks");
    }
}

void CheckWeapons() {
    for (const auto& weapon : LoadOneOfEach(MetaResources::GAME_DATA_WEAPONS_PATH, &MetaWeapon::_pType)) {
        const std::string& name = weapon->Name();
        Require(weapon->_pStartLocked() == (weapon->_pType() != MetaWeapon::eType::PISTOL_1), name,
                "only PISTOL_1 is owned at first");
        Require(weapon->_pUnlockType() != MetaWeapon::EUnlockType::NULL_, name, "needs a price");
        Require(weapon->_pUnlockedImage() && weapon->_pLockedImage(), name, "needs both pictures");
        // A weapon without its template says so itself, naming its file.
        weapon->_pGameplayPrefab();
        CheckTexts(*weapon, {weapon->_pName(), weapon->_pDescription()});
    }
    for (const auto& category :
         LoadOneOfEach(MetaResources::GAME_DATA_WEAPON_CATEGORIES_PATH, &MetaWeaponCategory::_pType)) {
        Require(IsPaidFromWallet(category->_pBriefcaseCost()), category->Name(), "needs a briefcase price");
        // These briefcases belong to the weapon categories, so weapons are allowed here, unlike in
        // the heroines' and daily missions' sets.
        CheckRewardSet(category->_pBriefcaseRewardSet(), true);
        CheckTexts(*category, {category->_pArmouryBonusTitle()});
    }
    const auto settings = Resources::Load<MetaWeaponManagerSettings>("MetaWeaponManagerSettings");
    Require(settings->_pWeaponLevelMax() >= 2, settings->Name(), "must allow the upgrade that the tutorial teaches");
}

void CheckPowerUpsAndBoosts() {
    constexpr int LEVELS = MetaPowerUpManager::POWER_UP_LEVEL_MAX;
    for (const auto& powerUp : LoadOneOfEach(MetaResources::GAME_DATA_POWER_UPS_PATH, &MetaPowerUp::_pType)) {
        const std::string& name = powerUp->Name();
        Require(powerUp->_pLevelMax() == LEVELS, name, "must have as many levels as the shop shows");
        Require(powerUp->_pUnlockCost()._pType() == PurchaseCost::EType::SOFT_CURRENCY, name, "must unlock for coins");
        // Levels count from 1. Every level needs a duration, but the last has nothing to be
        // upgraded to and so needs no price: with 5 levels, prices are checked for 1 to 4.
        for (int level = 1; level <= LEVELS; ++level) {
            Require(powerUp->GetDurationAtLevel(level) > 0, name, "needs a duration for every level");
            Require(level == LEVELS || IsPaidFromWallet(powerUp->GetUpgradeCostAtLevel(level)), name,
                    "needs a price for every level");
        }
        CheckTexts(*powerUp, {powerUp->_pName(), powerUp->_pDescription(), powerUp->_pLongDescription()});
    }
    for (const auto& boost : LoadOneOfEach(MetaResources::GAME_DATA_BOOSTS_PATH, &MetaBoost::_pType)) {
        Require(IsPaidFromWallet(boost->_pPurchaseCost()), boost->Name(), "must cost coins or gems");
        CheckTexts(*boost, {boost->_pName(), boost->_pDescription(), boost->_pLongDescription()});
    }
}

// The rules for missions of every kind; narrative, daily missions and achievements each add their
// own on top.
void CheckMission(const MetaMission& mission) {
    const std::string& name = mission.Name();
    Require(!IsOneOf(mission._pType(), {CATCH_BAD_GUY, KILL_HELICOPTER, BUMP_X_OBSTACLES}), name,
            "is of a type that nothing advances");
    // A target of zero is accepted for types that do not use a count.
    Require(!mission._pUsesCountProperty() || mission._pCountTarget() > 0, name, "needs a target");
    // A range must be set exactly when the type uses one. A leftover range on a type that ignores
    // it fails too.
    Require(mission._pUsesDistanceRangeProperty() == (mission._pDistanceRange() != Vector2Int(0)), name,
            "has a wrong distance range");
    // One run cannot hold several runs or deaths, so these types may have no time period. As
    // CheckNarrative demands ONE_RUN of its missions, they can never appear there.
    Require(!IsOneOf(mission._pType(), {RUN_X_TIMES, DIE_X_TIMES}) ||
                mission._pTimePeriod() == MetaMission::eTimePeriod::NONE,
            name, "must count across runs");
    Require(mission._pIcon(), name, "needs an icon");
    // A description that equals its own localisation node is one for which no text was found.
    Require(mission._pDescription() != mission._pDescriptionLocalisationNode(), name, "has no description");
    CheckTexts(mission, {mission._pName()});
}

// Checks each narrative mission by itself first, gathering the size, start missions and loop-back
// points of the groups on the way; the rules for whole groups follow once all missions have been
// counted.
void CheckNarrative() {
    const char* folder = MetaResources::GAME_DATA_MISSIONS_PATH;
    const auto missions = Resources::LoadAll<MetaMission>(folder);
    std::map<int, int> sizeByGroup;
    std::map<int, int> startsByGroup;
    std::set<int> loopBackGroups;
    for (const auto& mission : missions) {
        const std::string& name = mission->Name();
        CheckMission(*mission);
        Require(mission->_pTimePeriod() == MetaMission::eTimePeriod::ONE_RUN && mission->_pUsesTimePeriodProperty(),
                name, "must count within one run");
        Require(!mission->_pUsesPowerUpTypeProperty() && mission->_pType() != COLLECT_X_COINS_WITH_MAGNET, name,
                "may not need a power-up");
        Require(!mission->_pMissionPrefabName().empty(), name, "needs a level");
        ++sizeByGroup[mission->_pGroupIndex()];
        if (mission->_pIsStartMission()) {
            ++startsByGroup[mission->_pGroupIndex()];
            // Only the start mission of group 0 is restricted to a plain run; those of later
            // groups may be of any type that CheckMission allows.
            Require(mission->_pGroupIndex() != 0 || mission->_pType() == RUN_X_METERS, name, "must be a plain run");
        }
        if (mission->_pIsLoopBackPoint()) {
            loopBackGroups.insert(mission->_pGroupIndex());
        }
    }
    // With 3 missions to a rank, 12 in the folder pass and 13 do not.
    Require(missions.size() % MISSIONS_PER_RANK == 0, folder, "must hold whole ranks of missions");
    // Looking up a group that has no missions yields 0, so a missing group fails these comparisons
    // like one of the wrong size.
    Require(sizeByGroup[0] == MISSIONS_PER_RANK, folder, "group 0 must be one rank long");
    Require(startsByGroup[0] == 1 && startsByGroup[1] == 1, folder, "groups 0 and 1 need one start mission each");
    // The set is sorted, so its first element is the lowest loop-back group. Points in groups 1
    // and 4 pass, while one in group 0 fails, as does having none.
    Require(!loopBackGroups.empty() && *loopBackGroups.begin() == 1, folder, "must loop back to group 1");
}

void CheckDailyMissionsAndAchievements() {
    const auto dailies = Resources::LoadAll<MetaMission>(MetaResources::GAME_DATA_DAILY_MISSIONS_PATH);
    // A smaller pool could not offer as many different missions as are active on one day.
    Require(dailies.size() >= MetaMissionManager::NUM_ACTIVE_DAILY_MISSIONS,
            MetaResources::GAME_DATA_DAILY_MISSIONS_PATH, "cannot fill a day");
    for (const auto& mission : dailies) {
        CheckMission(*mission);
        Require(!mission->_pIsStartMission(), mission->Name(), "may not be a start mission");
        Require(!IsOneOf(mission->_pType(), {DESTROY_X_CAMERAS, DESTROY_X_CRATES, DESTROY_X_BARRELS}), mission->Name(),
                "needs targets that only the narrative spawns");
    }
    CheckRewardSet(Resources::Load<MetaMissionManagerSettings>("MetaMissionManagerSettings")->_pDailyMissionRewardSet(),
                   false);

    // What starts locked is all that can ever be unlocked, which limits the achievements below:
    // with 6 locked heroines, a target of 7 could never be reached.
    const auto startsLocked = [](const auto& record) { return record->_pStartLocked(); };
    const auto lockedKyrels =
        std::ranges::count_if(Resources::LoadAll<MetaKyrel>(MetaResources::GAME_DATA_KYRELS_PATH), startsLocked);
    const auto lockedWeapons =
        std::ranges::count_if(Resources::LoadAll<MetaWeapon>(MetaResources::GAME_DATA_WEAPONS_PATH), startsLocked);
    for (const auto& mission :
         LoadOneOfEach(MetaResources::GAME_DATA_ACHIEVEMENTS_PATH, &MetaMission::_pAchievementId)) {
        CheckMission(*mission);
        Require(mission->_pType() != UNLOCK_X_KYRELS || mission->_pCountTarget() <= lockedKyrels, mission->Name(),
                "asks for too many heroines");
        Require(mission->_pType() != UNLOCK_X_WEAPONS || mission->_pCountTarget() <= lockedWeapons, mission->Name(),
                "asks for too many weapons");
    }
}

/// Follows the trophy road as a player would, and holds each reward to what has opened up before it.
class RoadWalk {
public:
    // Panels must be visited in road order with the same object, since the features and ids
    // collected from earlier panels decide what passes on later ones.
    void Visit(const MetaTrophyRoadPanel& panel) {
        Require(!panel._items.empty() && panel._items.size() <= MOST_PANEL_ITEMS, panel.Name(),
                "has too few or too many items");
        Require(panel._unlockLine->_pRewardItemType() == ItemType::LEVEL_UP, panel.Name(), "must end in a level-up");
        for (const Ref<RewardDefinition>& reward : panel.GetRewardsInOrder()) {
            // An id is only remembered when its reward is in the catalogue, and a second
            // appearance fails even if it is on another panel.
            Require(IsInCatalogue(reward) && _seen.insert(reward->_pRewardId()).second, reward->Name(),
                    "must be in the catalogue, and on the road once");
            Require(reward->_pTRRequiredXP() > 0, reward->Name(), "needs a span");
            // A panel with the loop marker comes round again, so a one-off on it would have
            // nothing to give the second time.
            Require(!panel._loopMarker || !reward->_pIsOneOff(), reward->Name(), "must be repeatable");
            Require(IsUsable(*reward), reward->Name(), "comes before the feature that it needs");
            // Tokens for an owned heroine are never recorded as received, which would hold the player's experience.
            Require(reward->_pRewardItemType() != ItemType::TOKEN, reward->Name(), "could block the road");
            // The feature is added after its own reward has been checked, and takes effect from
            // the next reward on. A weapon may follow the armoury on the same panel, but not come
            // before it.
            if (reward->_pRewardItemType() == ItemType::FEATURE) {
                _features.insert(reward->_pFeatureType());
            }
        }
    }

private:
    // Only weapons and boosts depend on a feature here. A new kind of reward that needs one has to
    // be added, or it passes anywhere on the road.
    bool IsUsable(const RewardDefinition& reward) const {
        switch (reward._pRewardItemType()) {
        case ItemType::WEAPON:
            return _features.contains(Feature::ARMOURY);
        case ItemType::BOOST:
            return _features.contains(Feature::ACTION_PHASE_SHOP);
        default:
            return true;
        }
    }

    std::set<std::string> _seen;
    std::set<Feature> _features;
};

void CheckTrophyRoad() {
    const char* folder = MetaResources::GAME_DATA_TROPHY_ROAD_PANEL_PATH;
    const auto panels = Resources::LoadAll<MetaTrophyRoadPanel>(folder);
    Require(std::ranges::any_of(panels, &MetaTrophyRoadPanel::_loopMarker), folder, "needs a looping panel");
    // The manager puts the panels in order and answers for the levels of features, so it must be
    // initialised before either is asked of it.
    MetaTrophyRoadManager::Initialise();
    RoadWalk walk;
    // The loaded records only give the number of panels; the panels themselves come from the
    // manager, in the order of the road.
    for (int i = 0; i < std::ssize(panels); ++i) {
        walk.Visit(*MetaTrophyRoadManager::GetPanelForIndex(i));
    }
    for (int i = 0; i < std::ssize(FEATURE_ORDER); ++i) {
        // Ranks count from 1 and the array from 0: SHOP at index 0 must open at rank 1, and
        // LICENSE_SPECIAL at index 8 at rank 9.
        Require(MetaTrophyRoadManager::GetLevelForFeature(FEATURE_ORDER[i]) == i + 1, folder,
                fmt::format("must open {} at rank {}", EnumName(FEATURE_ORDER[i]), i + 1));
    }
}

void CheckBestScoreRoad() {
    const auto road = Resources::Load<TrophyRoadData>("TrophyRoadData");
    const std::vector<TrophyRoadData::SlotData>& slots = road->_pSlots();
    // The size is tested first, so that front is never called on an empty list.
    Require(slots.size() >= 3 && slots.front()._score == 0, road->Name(), "needs three slots, the first at 0");
    Require(std::ranges::is_sorted(slots, {}, &TrophyRoadData::SlotData::_score), road->Name(), "must ascend");
    for (const TrophyRoadData::SlotData& slot : slots) {
        Require(IsInCatalogue(slot._reward), road->Name(), "needs a reward of the catalogue in every slot");
    }
}

// The checks register themselves while this constant is initialised, so each new one needs an
// entry here to be run.
const bool IS_ADDED = Checks::Add({
    {"meta: rewards", CheckRewards},
    {"meta: heroines", CheckHeroines},
    {"meta: weapons", CheckWeapons},
    {"meta: power-ups and boosts", CheckPowerUpsAndBoosts},
    {"meta: narrative", CheckNarrative},
    {"meta: daily missions and achievements", CheckDailyMissionsAndAchievements},
    {"meta: trophy road", CheckTrophyRoad},
    {"meta: best-score road", CheckBestScoreRoad},
});

} // namespace
} // namespace drive
