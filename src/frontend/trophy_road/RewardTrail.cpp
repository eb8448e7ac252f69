/*
 * Turns a reward into an icon that flies across the screen. The reward's type selects a trail and
 * a destination: the currency counters for coins and gems, the home button for tokens, heroines
 * and boosts, and a menu tab for features. Each route ends in one helper, which drops the flight
 * if the reward layer is absent or if no trail was found under the name that was put together.
 */
#include "frontend/trophy_road/RewardTrail.h"

#include "frontend/layers/ScreenLayer_Currency.h"
#include "frontend/layers/ScreenLayer_MainMenu.h"
#include "frontend/rewards/ScreenLayer_Reward.h"

namespace {

using EFeatureType = MetaFeatureManager::EFeatureType;
using ERewardItemType = Rewards::ERewardItemType;
using eTrail = ScreenLayer_Reward::eUIRewardType;

constexpr float FLIGHT_TIME = 0.5f;
// Currency icons set off at scale 1 and the others at 2; both end at 0.7 after half a second.
constexpr float CURRENCY_SCALE = 1;
constexpr float ICON_SCALE = 2;
constexpr float DESTINATION_SCALE = 0.7f;

void Fly(std::optional<eTrail> trail, Vector2 source, Vector2 destination, float sourceScale = ICON_SCALE) {
    const Ref<ScreenLayer_Reward> layer = ScreenLayer_Reward::_pInstance();
    if (layer && trail) {
        layer->CreateUIReward(source, destination, FLIGHT_TIME, sourceScale, DESTINATION_SCALE, 0, 0, {}, *trail);
    }
}

/// The trails of tokens and heroines are named after the heroine.
std::optional<eTrail> HeroineTrail(const RewardDefinition& reward) {
    // The trail is looked up by name, so a heroine whose enumerator is X needs trails called
    // TOKEN_X and KYREL_X. Renaming either enum's entries breaks the match without a compile
    // error.
    const char* prefix = reward._pRewardItemType() == ERewardItemType::TOKEN ? "TOKEN_" : "KYREL_";
    return EnumFromName<eTrail>(prefix + EnumName(reward._pKyrelType()));
}

std::optional<eTrail> BoostTrail(MetaBoost::EType boost) {
    // ARMOR is the exception to the naming rule: its trail is BOOST_SHIELD, where the lookup would
    // ask for BOOST_ARMOR.
    return boost == MetaBoost::EType::ARMOR ? eTrail::BOOST_SHIELD : EnumFromName<eTrail>("BOOST_" + EnumName(boost));
}

void FlyFeature(EFeatureType feature, Vector2 source) {
    ScreenLayer_MainMenu& tabs = *ScreenLayer_MainMenu::_pInstance();
    const auto fly = [&](eTrail trail, const auto& tab) { Fly(trail, source, tabs.GetMenuBtnScreenPosition(tab)); };
    switch (feature) {
    case EFeatureType::ACTION_PHASE_SHOP:
        return fly(eTrail::BOOST_SHOP, tabs._homeBtn);
    case EFeatureType::ARMOURY:
        return fly(eTrail::ARMOURY, tabs._armouryBtn);
    // The licences share the armoury tab as their destination and differ in the icon alone.
    case EFeatureType::LICENSE_REVOLVER:
        return fly(eTrail::ARMOURY_REVOLVER, tabs._armouryBtn);
    case EFeatureType::LICENSE_RIFLE:
        return fly(eTrail::ARMOURY_RIFLE, tabs._armouryBtn);
    case EFeatureType::LICENSE_SMG:
        return fly(eTrail::ARMOURY_SMG, tabs._armouryBtn);
    case EFeatureType::LICENSE_SPECIAL:
        return fly(eTrail::ARMOURY_SPECIAL, tabs._armouryBtn);
    case EFeatureType::DAILY_MISSIONS:
        return fly(eTrail::DAILY_MISSIONS, tabs._dailyMissionsBtn);
    case EFeatureType::SHOP:
        return fly(eTrail::SHOP, tabs._shopBtn);
    case EFeatureType::UPGRADES:
        return fly(eTrail::SHOP_POWER_UP, tabs._shopBtn);
    default:
        return;
    }
}

} // namespace

void FlyRewardTrail(const RewardDefinition& reward, Vector2 source) {
    ScreenLayer_Currency& currency = *ScreenLayer_Currency::_pInstance();
    ScreenLayer_MainMenu& tabs = *ScreenLayer_MainMenu::_pInstance();
    // Worked out before the type is known, so the menu layer must exist even for coins and gems,
    // which don't fly home.
    const Vector2 home = tabs.GetMenuBtnScreenPosition(tabs._homeBtn);
    switch (reward._pRewardItemType()) {
    case ERewardItemType::COIN:
        currency.CoinPulse();
        return Fly(eTrail::COIN, source, currency.GetCoinIconScreenPosition(), CURRENCY_SCALE);
    case ERewardItemType::GEM:
        currency.GemPulse();
        return Fly(eTrail::GEM, source, currency.GetGemIconScreenPosition(), CURRENCY_SCALE);
    case ERewardItemType::TOKEN:
    case ERewardItemType::KYREL_UNLOCK:
        return Fly(HeroineTrail(reward), source, home);
    case ERewardItemType::BOOST:
        return Fly(BoostTrail(reward._pBoostType()), source, home);
    case ERewardItemType::FEATURE:
        return FlyFeature(reward._pFeatureType(), source);
    default:
        return;
    }
}
