/*
 * Carries out the entry steps of the menu states, which come in two kinds. The main tabs go
 * through `EnterMenu`, which stops what belongs to a run, sets music and visuals, and shows the
 * screen once the headquarters scene is there. The others lay a pop-up over what is showing and
 * leave scene and music as they are. The welcome state has steps of its own.
 */
#include "engine/app/Application.h"
#include "foundation/GlobalDefines.h"
#include "frontend/armoury/Screen_Armoury.h"
#include "frontend/armoury/Screen_WeaponUpgrade.h"
#include "frontend/daily_missions/Screen_DailyMissions.h"
#include "frontend/headquarters/Screen_Main.h"
#include "frontend/headquarters/Screen_MainFTUE.h"
#include "frontend/layers/ScreenLayer_MainMenu.h"
#include "frontend/rewards/Screen_ClaimReward.h"
#include "frontend/rewards/Screen_OpenCase.h"
#include "frontend/settings/Screen_Credits.h"
#include "frontend/shop/Screen_BoostUpgrade.h"
#include "frontend/shop/Screen_Shop.h"
#include "frontend/trophy_road/Screen_TrophyRoad.h"
#include "frontend/world/MainMenuWorld.h"
#include "shell/state/StateHandlers.h"
#include "shell/state/VisualSettings.h"

namespace {

using GameDefines::GlobalDefines;

void EnterMenu(Ref<ScreenBase> screen) {
    StateSteps::DeactivatePoseWorld();
    StateSteps::StopLoopingSounds();
    StateSteps::PlayMusic(GlobalDefines::MUSICGROUP_MENU);
    VisualSettings::SetMenuMode();
    StateSteps::WithScene(
        GlobalDefines::SCENE_HQ,
        [screen] {
            if (const Ref<ScreenLayer_MainMenu> tabs = ScreenLayer_MainMenu::_pInstance()) {
                tabs->OnEnterMainMenuGameState();
            }
            // Showing a screen clears the history, so one that is already up is left alone.
            if (screen && !screen->_pIsShowing()) {
                GameStateController::ShowScreen(screen);
            }
        },
        [] {
            // Every way out of a run leads back here.
            Application::QuitForProblem(
                fmt::format("The game cannot go on, for its scene \"{}\" cannot be loaded", GlobalDefines::SCENE_HQ));
        });
}

// The scene is not asked for here, since `HQStateInitialiser`, which chooses this state, already
// stands in it.
void EnterWelcome() {
    GameStateController::ShowScreen(Screen_MainFTUE::_pInstance());
    StateSteps::PlayMusic(GlobalDefines::MUSICGROUP_MENU);
    if (const Ref<MainMenuWorld> world = MainMenuWorld::_pInstance()) {
        world->StartUpFTUEMode();
    }
    VisualSettings::SetMenuMode();
}

void ShowClaimReward(bool isUnlocked) {
    if (const Ref<Screen_ClaimReward> screen = Screen_ClaimReward::_pInstance()) {
        // The flag is set before the screen is shown, so that it is in place when the screen
        // appears.
        screen->_isUnlocked = isUnlocked;
        GameStateController::ShowPopupOverlay(screen);
    }
}

} // namespace

void MenuStates::Enter(GameStateController::eGameState state) {
    using enum GameStateController::eGameState;
    switch (state) {
    case HQ:
        // Of the cases here, this one alone sets the time scale itself, so time runs at normal
        // speed again on the return to headquarters.
        Time::SetScale(1);
        EnterMenu(Screen_Main::_pInstance());
        break;
    case HQ_FTUE:
        EnterWelcome();
        break;
    case SHOP:
        EnterMenu(Screen_Shop::_pInstance());
        break;
    case ARMOURY:
        EnterMenu(Screen_Armoury::_pInstance());
        break;
    case DAILY_MISSIONS:
        EnterMenu(Screen_DailyMissions::_pInstance());
        break;
    case TROPHY_ROAD:
        EnterMenu(Screen_TrophyRoad::_pInstance());
        break;
    case CREDITS:
        GameStateController::ShowPopupOverlay(Screen_Credits::_pInstance());
        break;
    case WEAPON_UPGRADE:
        GameStateController::ShowPopupOverlay(Screen_WeaponUpgrade::_pInstance());
        break;
    case BOOST_UPGRADE:
        GameStateController::ShowPopupOverlay(Screen_BoostUpgrade::_pInstance());
        break;
    case OPEN_CASE:
        GameStateController::ShowPopupOverlay(Screen_OpenCase::_pInstance());
        StateSteps::DeactivatePoseWorld();
        break;
    case CLAIM_REWARD:
    case KYREL_UPGRADE:
    case KYREL_UNLOCK:
        // One screen serves three states: `CLAIM_REWARD` and `KYREL_UPGRADE` pass true, and
        // `KYREL_UNLOCK` passes false.
        ShowClaimReward(state != KYREL_UNLOCK);
        break;
    // A new state without a case, here or in the controller's `Enter`, also lands here and changes
    // nothing but the state itself.
    default:
        // The settings button shows its pop-up itself.
        break;
    }
}
