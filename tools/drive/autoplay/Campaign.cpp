/*
 * Finds its way through the menus by choosing one pixel to tap at a time, and hands over to
 * `Autoplayer` once a run is on. `PlayUntil` is the loop: it waits briefly for the condition,
 * plays the run if there is one, and then presses on. `NextPoint` sets the order: tutorial,
 * prompts, trophy road, upgrade, next run. It looks at the screen afresh each time, so a tap
 * without effect is simply repeated.
 */
#include "drive/autoplay/Campaign.h"

#include "drive/Driver.h"
#include "drive/ObjectQuery.h"
#include "drive/Script.h"
#include "engine/canvas/pointer/HitTest.h"
#include "frontend/trophy_road/Screen_TrophyRoad.h"
#include "meta/economy/CurrencyManager.h"
#include "meta/features/MetaFeatureManager.h"
#include "meta/weapons/MetaWeaponManager.h"
#include "shell/state/GameStateController.h"

namespace drive {
namespace {

// In game seconds.
constexpr double GLANCE = 0.5;
// Counted in glances of half a second, so the 121st in a row with nothing to press fails.
constexpr double DEAD_END = 60;
constexpr double LONGEST_WAY_TO_A_RUN = 300;

/// What must be answered before anything else, the most urgent first.
constexpr const char* PROMPTS[] = {"Screen_GDPRConsent/Yes",    "ScreenLayer_MessagePopUp/Okay",
                                   "ScreenLayer_RateApp/Close", "ScreenLayer_Dialogue/Button",
                                   "Screen_OpenCase/Tap",       "Screen_WeaponUpgrade/Tap",
                                   "Screen_BoostUpgrade/Tap",   "ScreenLayer_ClaimRewardButton/Button",
                                   "MissionPanel/Claim"};
// The earlier entry wins: the upgrade button itself if it can be pressed, and otherwise the way to
// it.
constexpr const char* WAYS_TO_AN_UPGRADE[] = {"Screen_Armoury/Focus/Upgrade", "ScreenLayer_MainMenu/Armoury"};
constexpr const char* WAYS_TO_A_RUN[] = {
    "Screen_Revive/Skip",   "Screen_ResultsFail/Next", "Screen_ResultsSuccess/Next", "Screen_BoostPanel/Continue",
    "Screen_MainFTUE/Play", "Screen_Main/Play",        "ScreenLayer_MainMenu/Home"};

/// The control that a tutorial points at.
std::optional<Vector2> HighlightedPoint() {
    // The hit test is given the object two levels above the arrow. If that cannot be reached,
    // there is no point and `NextPoint` goes on to the prompts.
    const std::vector<Ref<SceneObject>> flashes = FindObjects("Flash/Arrow");
    return flashes.empty() ? std::nullopt : HitTest::ReachablePoint(*flashes.front()->Parent()->Parent());
}

std::optional<Vector2> FirstPressable(std::span<const char* const> queries) {
    for (const char* query : queries) {
        if (const std::optional<Vector2> point = PressablePoint(query)) {
            return point;
        }
    }
    return std::nullopt;
}

// Having exactly the cost is enough. The weapon is only asked once the armoury is unlocked.
bool CanUpgradeWeapon() {
    const Ref<MetaWeapon> weapon = MetaWeaponManager::_pActiveWeapon();
    return MetaFeatureManager::IsFeatureUnlocked(MetaFeatureManager::EFeatureType::ARMOURY) && weapon->_pCanUpgrade() &&
           CurrencyManager::_pCoins() >= weapon->_pUpgradeCostCoins();
}

std::optional<Vector2> NextPoint() {
    if (const std::optional<Vector2> point = HighlightedPoint()) {
        return point;
    }
    if (const std::optional<Vector2> point = FirstPressable(PROMPTS)) {
        return point;
    }
    const Ref<Screen_TrophyRoad> road = Screen_TrophyRoad::_pInstance();
    // Nothing is pressed while the road is updating; the round counts as idle.
    if (!road || road->_pIsUpdating()) {
        return std::nullopt;
    }
    // Returns even when the button cannot be pressed, so that no upgrade or run is started before
    // the item is unlocked.
    if (road->HasItemToUnlock() && GameStateController::_pGameState() == GameStateController::eGameState::HQ) {
        return PressablePoint("ScreenLayer_MainMenu/TrophyRoad");
    }
    const std::optional<Vector2> upgrade = CanUpgradeWeapon() ? FirstPressable(WAYS_TO_AN_UPGRADE) : std::nullopt;
    return upgrade ? upgrade : FirstPressable(WAYS_TO_A_RUN);
}

} // namespace

void Campaign::PlayUntil(const std::function<bool()>& condition, double limit) {
    // Boots the game if need be, before the state and the time are read.
    _driver.RunFrame();
    const double deadline = Time::UnscaledNow() + limit;
    double idleSeconds = 0;
    // During a run the limit is 0, which tests the condition without running a frame; half a
    // second without the autoplayer could kill her.
    while (!_driver.RunUntil(condition, Autoplayer::IsRunGoingOn() ? 0 : GLANCE)) {
        if (Autoplayer::IsRunGoingOn()) {
            PlayRun(condition, deadline - Time::UnscaledNow());
        }
        // Any tap sets the idle time back to 0, so only an unbroken wait leads to the dead end.
        // The deadline also stops taps that lead nowhere.
        idleSeconds = PressOn() ? 0 : idleSeconds + GLANCE;
        if (idleSeconds > DEAD_END || Time::UnscaledNow() > deadline) {
            throw Failure(fmt::format("no way on in the state {}", EnumName(GameStateController::_pGameState())));
        }
    }
}

// Stops as soon as the run is on and leaves the playing to the caller.
void Campaign::StartRun() {
    PlayUntil(Autoplayer::IsRunGoingOn, LONGEST_WAY_TO_A_RUN);
}

void Campaign::PlayRun(const std::function<bool()>& condition, double limit) {
    if (!condition()) {
        ++_runs;
        // A new autoplayer for each run, so that no aiming time is carried over.
        Autoplayer().Play(_driver, limit);
    }
}

bool Campaign::PressOn() {
    const std::optional<Vector2> point = NextPoint();
    if (point) {
        // Taps at once, without waiting for rest as `Reach` does; if a moving button is missed,
        // the next round looks for it again.
        _driver.TapAt(*point);
    }
    return point.has_value();
}

} // namespace drive
