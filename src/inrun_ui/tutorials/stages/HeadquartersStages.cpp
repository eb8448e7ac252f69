/*
 * Scripts the welcome, the two trophy road tutorials and the notice about single missions, using
 * the steps of FtueStage. The return from the trophy road also turns the carousel to a heroine who
 * can be played before it asks for the play button.
 */
#include "inrun_ui/tutorials/stages/HeadquartersStages.h"

#include "frontend/headquarters/Screen_Main.h"
#include "frontend/headquarters/Screen_MainFTUE.h"
#include "meta/economy/CurrencyManager.h"
#include "meta/heroines/MetaKyrelManager.h"

namespace {

constexpr int SINGLE_MISSION_GEMS = 10;

/// One step a frame, since the carousel ignores a step while it moves. Gives up after one lap.
Routine TurnToUnlockedHeroine() {
    const Ref<MetaKyrel> first = MetaKyrelManager::_pActiveKyrel();
    bool hasMoved = false;
    for (Ref<MetaKyrel> heroine = first; heroine && heroine->_pIsLocked();
         heroine = MetaKyrelManager::_pActiveKyrel()) {
        // Back at the first heroine after having left her means a full lap. With A, B and C all
        // locked, the steps go A, B, C, and the second sight of A ends the routine.
        if (hasMoved && heroine == first) {
            co_return;
        }
        // Compares heroines instead of counting steps, so a step that the carousel ignored at the
        // start is not taken for a lap.
        hasMoved = heroine != first;
        Screen_Main::_pInstance()->NextKyrel_OnClick(1);
        co_await NextFrame();
    }
}

} // namespace

ENGINE_DESCRIBE(FTUE_Intro, type) {}
ENGINE_DESCRIBE(FTUE_TrophyRoadIntro, type) {}
ENGINE_DESCRIBE(FTUE_TrophyRoadReturn, type) {}
ENGINE_DESCRIBE(FTUE_SingleMissionUpgrade, type) {}

Routine FTUE_Intro::DoFTUE() {
    const Ref<SceneObject> play = Screen_MainFTUE::_pInstance()->_playButton;
    // Hidden until both messages have been passed, so the player cannot start a run in the middle
    // of the welcome.
    play->SetActive(false);
    co_await Say("PHONE_1");
    co_await Say("PHONE_2");
    HangUp();
    play->SetActive(true);
    Finish(eFTUEState::FTUE_WELCOME);
}

Routine FTUE_TrophyRoadIntro::DoFTUE() {
    ShowOverlay();
    co_await Say("PHONE_3");
    HangUp();
    Finish(eFTUEState::FTUE_TROPHY_ROAD_INTRO);
}

Routine FTUE_TrophyRoadReturn::DoFTUE() {
    const Ref<Screen_Main> headquarters = Screen_Main::_pInstance();
    ShowOverlay();
    co_await Say("PHONE_4");
    HangUp();
    co_await TurnToUnlockedHeroine();
    // No flash here: the play button gets one below, and FTUEHighlight remembers only one at a
    // time.
    Highlight(headquarters->_kyrelMissionPanel, false);
    co_await HavePressed(headquarters->_playButton);
    CancelHighlight(headquarters->_kyrelMissionPanel);
    Finish(eFTUEState::FTUE_TROPHY_ROAD_RETURN);
}

Routine FTUE_SingleMissionUpgrade::DoFTUE() {
    ShowOverlay();
    co_await Say("PHONE_SINGLEMISSION");
    HangUp();
    // No wait lies between the gift and Finish, so the gems and the record of the tutorial follow
    // each other in one go.
    CurrencyManager::AddGems(SINGLE_MISSION_GEMS);
    Finish(eFTUEState::FTUE_SINGLE_MISSION_UPGRADE);
}
