#include "meta/MetaTestKit.h"
#include "services/ServicesTestKit.h"
#include "services/analytics/ProjectAnalyticsFacade.h"

#include <nlohmann/json.hpp>

namespace {

using Facade = ProjectAnalyticsFacade;

// A key ends in its kind: nothing for a text, '#' a number, '?' a flag, '{' an object and '~' null. There is no
// environment in these tests.
const std::string PLAYER =
    " userXP# characterLevel# hardCurrencyBalance# softCurrencyBalance# tokenBalance# userLevel#";
// Each fragment begins with a space so that it can be appended to an event name with its colon or
// to another fragment. The order of the pieces is part of the expectation, because the whole shape
// is compared as one string.
const std::string GLOBAL = " environment~ mainKyrel" + PLAYER;
const std::string MISSION = " missionID missionType missionName";
const std::string RUN = GLOBAL + MISSION + " activeSkill activeWeapon";
const std::string RECEIVED = " hardCurrencyReceived# softCurrencyReceived# tokenReceived#";
const std::string SPENT = " hardCurrencySpend# softCurrencySpend# tokenSpend#";
// Unlike the fragments above, this one already holds the event name, so that a trophy road reward
// and a daily event reward can share it; the latter only appends the mission keys.
const std::string ACHIEVEMENT =
    "achievement: isTutorial? achievementID achievementName reward{ rewardType achievementSource rvDoubleReward?" +
    GLOBAL;
// The completed and the failed run must end in the same parameters, so both catalogue entries use
// this text. RUN sits before the last key because missionPlayTime comes after the mission and
// equipment keys.
const std::string RUN_END =
    " segmentDifficulty isTutorial? reviveCost# multiplierPercent# obstacleKill userScore# powerUPCollectedHeadStart# "
    "powerUPCollectedExtraShield# powerUPCollectedRevive# powerUPShownMagnet# powerUPShownShield# "
    "powerUPShownDoubleScore# powerUPShownDoubleCoins# powerUPShownHelicopterRide# powerUPCollectedMagnet# "
    "powerUPCollectedShield# powerUPCollectedDoubleScore# powerUPCollectedDoubleCoins# powerUPCollectedHelicopterRide# "
    "missionRunDistance# hardCurrencyRevive# rvRevive# softCurrencyCollected# avgFPS# styleID segmentID segmentOrder# "
    "missionProgress#" +
    RUN + " missionPlayTime#";

// The purchase test expects this price again as an amount of 500 in the currency named Coins.
const PurchaseCost PRICE(PurchaseCost::EType::SOFT_CURRENCY, 500);

// Whole numbers get '#', but a floating-point value falls to the default branch and adds the
// library's type name, so "avgFPS" would become "avgFPSnumber" and miss the expected "avgFPS#". An
// array is exposed in the same way.
std::string KindOf(const Json& value) {
    switch (value.type()) {
    case Json::value_t::string:
        return "";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        return "#";
    case Json::value_t::boolean:
        return "?";
    case Json::value_t::object:
        return "{";
    case Json::value_t::null:
        return "~";
    default:
        return value.type_name();
    }
}

// The recorder is a member and therefore exists before SetUp runs. Tests that count events compare
// with a count taken just before the action instead of assuming that the start sent nothing.
class AnalyticsTest : public testing::Test {
protected:
    void SetUp() override {
        PublisherStandIn::Install();
        analytics = MakeComponent<Facade>();
        StartMetaGame();
    }

    // The parameters travel as JSON text in argument 2 of logEvent, after a number and the event
    // name. At least one event must have been recorded, since back() on an empty list is
    // undefined.
    Json Last() const { return Json::parse(events.Texts(2).back()); }

    // Builds the text the catalogue is written in: an event characterSwap whose first parameters
    // are two texts begins "characterSwap: oldKyrel newKyrel". Keys are taken in the order the
    // JSON object yields them.
    std::string LastShape() const {
        std::string shape = events.Texts(1).back() + ":";
        // The parsed object needs a name here: items() only refers to the object it walks, and a
        // temporary inside the loop header could be gone before the first pass.
        const Json parameters = Last();
        for (const auto& [key, value] : parameters.items()) {
            shape += " " + key + KindOf(value);
        }
        return shape;
    }

    // Plays the two reports that make up one revive: the pop-up's result, which carries the price,
    // and then the revive itself. Together they must send a single missionRevive event. The gems
    // choose the pop-up result while the reason is passed on as given, so callers keep them in
    // step: a positive amount with GEMS, 0 with AD.
    void Revive(GameController::EReviveReason reason, int gems) {
        using enum Facade::ERunMissionRevivePopupResult;
        analytics->OnRunMissionRevivePopupResult(gems > 0 ? REVIVE_GEMS : REVIVE_AD, gems);
        analytics->OnRunMissionRevive(reason);
    }

    JavaCalls events{"logEvent"};
    Ref<Facade> analytics;
};

} // namespace

TEST_F(AnalyticsTest, EventsReachTheBridgeAsThePublisherListsThem) {
    using enum Rewards::ERewardSourceType;
    Facade& a = *analytics;
    const MetaMission& mission = *MetaMissionManager::_pActiveMission();
    const auto reward = Resources::Load<RewardDefinition>("Rewards/Coins100");
    const auto shop = Facade::EShopType::ARMOURY;
    const auto source = Facade::EShopSource::MISSION;
    // No facade method is called here: equipping through the manager must lead to the event by
    // itself. It relies on the last weapon in the list not being the active one, as an unchanged
    // weapon is not reported.
    const auto equipAnother = [] { MetaWeaponManager::SetActiveWeapon(MetaWeaponManager::_pMetaWeapons().back()); };
    // The entries run from top to bottom on one facade, so the run is started before its power-up,
    // revives and end are reported. The lambdas hold the locals above by reference and must not
    // outlive this test.
    const std::pair<std::function<void()>, std::string> catalogue[] = {
        {[&] { a.OnFTUEDialog(OnboardingManager::eFTUEState::FTUE_SHOP); },
         "tutorialStep: tutorialName stepType tutorialStepID# tutorialStepName" + GLOBAL + RECEIVED},
        {[&] { a.OnKyrelRankUp(*MetaKyrelManager::_pActiveKyrel()); }, "characterLevelUp:" + GLOBAL + SPENT},
        {[&] { a.OnMainKyrelSelected(); }, "characterSwap: oldKyrel newKyrel" + GLOBAL},
        {[&] { a.OnWeaponUpgraded(eWeaponType::PISTOL_1, PRICE); },
         "weaponLevelUp: weaponLevel# weaponType weaponName" + GLOBAL + SPENT},
        {equipAnother, "weaponSwap: oldWeapon newWeapon" + GLOBAL},
        {[&] { a.OnRunMissionStarted("RunMission"); }, "missionStarted: isTutorial? multiplierPercent#" + RUN},
        {[&] { a.OnRunMissionPowerUpCollected(LevelPickUp::eType::MAGNET); },
         "itemCollected: isTutorial? itemCollectedName reward{" + GLOBAL + MISSION},
        {[&] { a.OnRunMissionRevivePopupShown(Facade::ERunMissionRevivePopupType::GEMS_OR_AD); },
         "missionReviveImpression: isTutorial? revivePopupType" + RUN},
        {[&] { Revive(GameController::EReviveReason::GEMS, 5); },
         "missionRevive: isTutorial? revivePopupType reviveType reviveCost#" + RUN},
        {[&] { a.OnRunMissionAbandoned(Facade::ERunMissionAbandonedType::MAIN_SCREEN); },
         "missionAbandoned: isTutorial? reviveCost# abandonedType" + RUN},
        {[&] { a.OnRunMissionFailed(Player::EDeathReason::FALL); }, "missionFailed:" + RUN_END},
        {[&] { a.OnRunMissionCompleted(); }, "missionCompleted:" + RUN_END},
        {[&] { a.OnMetaMissionAvailable(mission); },
         "missionAvailable: isTutorial? missionDifficulty missionDesc environment~" + PLAYER + MISSION},
        {[&] { a.OnMetaMissionSkipped(mission, Facade::EMetaMissionSkipType::AD, 0); },
         "missionSkipped: isTutorial? missionDifficulty hardCurrencySpend# skipType missionDesc environment~" + PLAYER +
             MISSION},
        {[&] { a.OnMetaMissionCompleted(mission); },
         "missionCompleted: isTutorial? missionDifficulty missionDesc" + RUN},
        {[&] { a.OnRewardVideoAdWatched(Facade::ERewardVideoAdType::DAILY); },
         "rvWatched: rvType" + GLOBAL + MISSION + RECEIVED},
        {[&] { a.OnRewardCollected(TROPHY_ROAD, reward); }, ACHIEVEMENT},
        {[&] { a.OnRewardCollected(DAILY_EVENT, reward); }, ACHIEVEMENT + MISSION},
        {[&] { a.OnShopEntered(shop, source); }, "shopEntered: shopSource shopID shopName" + GLOBAL},
        {[&] { a.OnShopClicked(shop, source, "X"); }, "shopClicked: shopID shopName shopSource buttonID" + GLOBAL},
        {[&] { a.OnPurchaseItem(shop, source, "Type", "Name", PRICE); },
         "transaction: shopID shopName shopSource buttonID transactionType transactionName" + GLOBAL + MISSION +
             " productsReceived{ productsSpent{"},
        {[&] { a.OnPlayerLevelUp(); }, "levelUp: levelUpName skinName~" + GLOBAL},
    };
    for (const auto& [report, shape] : catalogue) {
        const std::size_t sent = events.All().size();
        report();
        // Checked before the shape, and fatally: if nothing was sent, LastShape would read the
        // previous event and give a misleading difference. Two events for one action fail here as
        // well.
        ASSERT_EQ(events.All().size(), sent + 1) << shape;
        EXPECT_EQ(LastShape(), shape);
        // The first argument of the call has to be the same number for every event in the
        // catalogue.
        EXPECT_EQ(events.All().back().front().As<std::int64_t>(), 2);
    }
}

// Each revive event carries its own price, while the event at the run's end carries the sums. The
// boost is bought before the run starts and must still be counted in it.
TEST_F(AnalyticsTest, ARunsEndSumsUpItsRevivesAndPowerUps) {
    analytics->OnBoostPurchased(MetaBoost::EType::ARMOR);
    analytics->OnRunMissionStarted("RunMission");
    analytics->OnRunMissionPowerUpCollected(LevelPickUp::eType::MAGNET);
    Revive(GameController::EReviveReason::GEMS, 10);
    Revive(GameController::EReviveReason::GEMS, 20);
    // The second revive reports 20, not the 30 paid so far.
    EXPECT_EQ(Last()["reviveCost"], 20);
    Revive(GameController::EReviveReason::AD, 0);
    EXPECT_EQ(Last()["reviveCost"], 0);
    analytics->OnRunMissionFailed(Player::EDeathReason::DYNAMIC_OBSTACLE);

    // The revives cost 10 + 20 + 0 = 30, two of them paid with gems and one with an advert. The
    // armour boost shows up as one extra shield. Only these keys are compared, the remaining
    // parameters may hold anything.
    const Json expected = {{"reviveCost", 30},
                           {"hardCurrencyRevive", 2},
                           {"rvRevive", 1},
                           {"powerUPCollectedMagnet", 1},
                           {"powerUPCollectedExtraShield", 1},
                           {"obstacleKill", "running into"},
                           {"missionRunDistance", 1},
                           {"segmentOrder", -1},
                           {"missionType", "Run"}};
    for (const auto& [key, value] : expected.items()) {
        // A key absent from the event reads as null here and so fails the comparison instead of
        // passing unnoticed.
        EXPECT_EQ(Last()[key], value) << key;
    }
}

// Products are compared as dumped text, which pins the nesting and the order of the keys as well
// as the values.
TEST_F(AnalyticsTest, APurchaseNestsItsProductsAndNeedsACurrency) {
    const auto source = Facade::EShopSource::MAIN_MENU_TAB;
    analytics->OnPurchaseWeaponBriefcase(source, eWeaponCategoryType::SMG, PRICE);
    EXPECT_EQ(Last()["productsReceived"].dump(),
              R"({"items":[{"item":{"itemAmount":1,"itemName":"SMG","itemType":"Weapon_Briefcase"}}]})");
    EXPECT_EQ(Last()["productsSpent"].dump(),
              R"({"virtualCurrencies":[{"virtualCurrency":{"virtualCurrencyAmount":500,)"
              R"("virtualCurrencyName":"Coins","virtualCurrencyType":"GRIND"}}]})");

    // A price paid by watching an advert has no virtual currency to list, so the facade has to log
    // an error naming the cost type and send no event at all.
    LogCapture log;
    const std::size_t sent = events.All().size();
    analytics->OnPurchaseWeaponBriefcase(source, eWeaponCategoryType::SMG, {PurchaseCost::EType::REWARD_VIDEO_AD, 0});
    EXPECT_TRUE(log.TookError("REWARD_VIDEO_AD"));
    EXPECT_EQ(events.All().size(), sent);
}

// With no heroine reported before, the old one reads "NONE". The reported name is stored, and a
// second call with the same heroine adds no event.
TEST_F(AnalyticsTest, AChangeOfHeroineIsReportedOnce) {
    analytics->OnMainKyrelSelected();
    EXPECT_EQ(Last()["oldKyrel"], "NONE");
    EXPECT_EQ(Store::GetString("PAF_CA"), "ZARVEL");
    const std::size_t sent = events.All().size();
    analytics->OnMainKyrelSelected();
    EXPECT_EQ(events.All().size(), sent);
}

// The change comes in through the manager, and the direct call afterwards repeats the same weapon,
// which must not be sent twice.
TEST_F(AnalyticsTest, AChangeOfWeaponIsReportedOnceAndRemembered) {
    const Ref<MetaWeapon> other = MetaWeaponManager::_pMetaWeapons().back();
    MetaWeaponManager::SetActiveWeapon(other);
    EXPECT_EQ(Last()["newWeapon"], EnumName(other->_pType()));
    EXPECT_EQ(Store::GetString("PAF_CW"), EnumName(other->_pType()));
    const std::size_t sent = events.All().size();
    analytics->OnWeaponSelected();
    EXPECT_EQ(events.All().size(), sent);
}
