/*
 * Starts the whole game for a test and gives it small helpers for the game state, the back key and
 * label texts. BootIntoRun goes by way of BootToHeadquarters, and both wait for a condition before
 * the next step.
 */
#include "inrun_ui/HudTestKit.h"

#include "desktop/stand_ins/AndroidStandIn.h"
#include "desktop/stand_ins/publisher/PublisherStandIn.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Label.h"
#include "engine/input/Input.h"
#include "engine/resources/Scenes.h"
#include "engine/scene/SceneTree.h"
#include "engine/storage/Store.h"
#include "inrun_ui/hud/Screen_HUD.h"
#include "run/heroine/Player.h"

void BootToHeadquarters() {
    // These flags have to be in the Store before the boot scene loads.
    for (const char* key : {"IsGameFTUEComplete", "MAIN_FTUE_COMPLETE", "FTUE_Welcome", "FTUE_TR_Intro",
                            "FTUE_TR_Return", "FTUE_Single_Mission_Upgrade", "FS_NO_ADS", "MMM_SMR"}) {
        Store::SetInt(key, 1);
    }
    AndroidStandIn::Install();
    PublisherStandIn::Install();
    Scenes::Load(Scenes::BOOT);
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(SceneTree::Find("Yes")); }));
    SceneTree::Find("Yes")->GetComponent<Button>()->Click();
    ASSERT_TRUE(RunUntil([] { return IsGameState(eGameState::HQ); }, 30));
    RunSeconds(1);
}

void BootIntoRun() {
    BootToHeadquarters();
    GameStateController::SetGameState(eGameState::PLAYING);
    // The player is tested first, so the HUD is not asked until she exists.
    ASSERT_TRUE(RunUntil([] { return Player::_pInstance() && Screen_HUD::_pInstance()->_pIsShowing(); }));
    RunSeconds(0.2);
}

bool IsGameState(eGameState state) {
    return GameStateController::_pGameState() == state;
}

void PressBackKey() {
    Input::Push(InputEvent::KeyDown(eKey::ESCAPE));
    Input::Push(InputEvent::KeyUp(eKey::ESCAPE));
    RunFrames(3);
}

std::string TextAt(const Component& root, std::string_view path) {
    // Nothing is checked on the way, so the path must lead to an object with a Label.
    return root.Owner().Find(path)->GetComponent<Label>()->Text();
}
