/*
 * Describes the earlier screens and components to the engine and holds the little behaviour that
 * some of them keep. Three of the screens publish themselves through a static instance when they
 * are created. Beyond that, the credits can switch the game state and the loading screen turns its
 * spinner; the other types have only their descriptions here.
 */
#include "frontend/legacy/EarlierScreens.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "frontend/headquarters/LoadingSpinner.h"
#include "shell/state/GameStateController.h"

ENGINE_DESCRIBE(ScreenLayer_LevelUpReward_OLD, type) {
    // The handler is empty but stays described, so that content naming it still finds it.
    type.Method("OnClosePressed", &ScreenLayer_LevelUpReward_OLD::OnClosePressed);
}

void ScreenLayer_LevelUpReward_OLD::OnCreate() {
    ScreenBase::OnCreate();
    _instance = this;
}

ENGINE_DESCRIBE(Screen_Credits_OLD, type) {
    type.Method("OnBackButtonPressed", &Screen_Credits_OLD::OnBackButtonPressed);
}

void Screen_Credits_OLD::OnCreate() {
    ScreenBase::OnCreate();
    _instance = this;
}

void Screen_Credits_OLD::OnBackButtonPressed() {
    // Leaves by changing the game state and does not end a flow itself.
    GameStateController::SetGameState(GameStateController::eGameState::SETTINGS);
}

ENGINE_DESCRIBE(Screen_Loading_OLD, type) {
    // Both values can be set through the description; without a value from there, the speed stays
    // at 2.
    type.Field("_loadingSpinner", &Screen_Loading_OLD::_loadingSpinner)
        .Field("_spinningSpeed", &Screen_Loading_OLD::_spinningSpeed);
}

void Screen_Loading_OLD::OnCreate() {
    ScreenBase::OnCreate();
    _instance = this;
}

void Screen_Loading_OLD::OnFrame() {
    ScreenBase::OnFrame();
    // Called once per frame, after the base class has had its turn.
    TurnLoadingSpinner(_loadingSpinner, _spinningSpeed);
}

// The card has fields only, and no code here fills them in.
ENGINE_DESCRIBE(MissionCard, type) {
    type.Field("_rewardIcon", &MissionCard::_rewardIcon)
        .Field("_missionIcon", &MissionCard::_missionIcon)
        .Field("_locationIcon", &MissionCard::_locationIcon)
        .Field("_dailyText", &MissionCard::_dailyText)
        .Field("_missionLocation", &MissionCard::_missionLocation)
        .Field("_missionDescription", &MissionCard::_missionDescription);
}

ENGINE_DESCRIBE(MissionBGTransitions, type) {}
ENGINE_DESCRIBE(ScreenLayer_DailyRewards_OLD, type) {}
ENGINE_DESCRIBE(Screen_CharacterInfo_OLD, type) {}
ENGINE_DESCRIBE(Screen_HQ_OLD, type) {}
ENGINE_DESCRIBE(Screen_HQ_new_OLD, type) {}
ENGINE_DESCRIBE(Screen_MissionComplete_OLD, type) {}
ENGINE_DESCRIBE(Screen_MissionFailed_OLD, type) {}
ENGINE_DESCRIBE(Screen_Pause_OLD, type) {}
ENGINE_DESCRIBE(Screen_QuitRun_OLD, type) {}
ENGINE_DESCRIBE(Screen_Revive_OLD, type) {}
ENGINE_DESCRIBE(Screen_Roster_OLD, type) {}
