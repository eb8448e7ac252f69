/*
 * Scripts the tutorials for the shop, power-ups, boosts, armoury and daily missions as routines
 * built from the steps of FtueStage. Each shows the overlay, leads the player through highlighted
 * controls and phone messages, and ends with Finish, which records it as done. HangUp has to come
 * in each of them, because it hands back the callback that frees the sequencer.
 */
#include "inrun_ui/tutorials/stages/FeatureStages.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "frontend/armoury/Screen_Armoury.h"
#include "frontend/armoury/Screen_WeaponUpgrade.h"
#include "frontend/layers/ScreenLayer_MainMenu.h"
#include "frontend/shop/BoostPanelSlot.h"
#include "frontend/shop/PowerUpPanelSlot.h"
#include "frontend/shop/Screen_BoostPanel.h"
#include "frontend/shop/Screen_BoostUpgrade.h"
#include "frontend/shop/Screen_Shop.h"

namespace {

// Counted from zero, so this is the fourth panel.
constexpr int RANDOM_BOOST_SLOT = 3;

ScreenLayer_MainMenu& Tabs() {
    return *ScreenLayer_MainMenu::_pInstance();
}

} // namespace

ENGINE_DESCRIBE(FTUE_Shop, type) {}
ENGINE_DESCRIBE(FTUE_ShopUpgrades, type) {}
ENGINE_DESCRIBE(FTUE_ActionPhaseShop, type) {}
ENGINE_DESCRIBE(FTUE_Armoury, type) {}
ENGINE_DESCRIBE(FTUE_DailyMissions, type) {}

Routine FTUE_Shop::DoFTUE() {
    ShowOverlay();
    co_await HavePressed(Tabs()._shopBtnBG);
    co_await Say("PHONE_5");
    HangUp();
    co_await ReturnToTrophyRoad();
    Finish(eFTUEState::FTUE_SHOP);
}

Routine FTUE_ShopUpgrades::DoFTUE() {
    const Ref<Screen_Shop> shop = Screen_Shop::_pInstance();
    ShowOverlay();
    co_await HavePressed(Tabs()._shopBtnBG);
    // The back key also ends the wait above, without opening the shop, and the power-up tab
    // highlighted next lies on that screen.
    co_await Reach(GameStateController::eGameState::SHOP, *shop);
    co_await HavePressed(shop->_powerUpTab);
    co_await Say("PHONE_6");
    // Set before the purchase button is highlighted, so that the flag is in place when the player
    // presses it.
    Screen_BoostUpgrade::_pInstance()->_isFTUEUpgrade = true;
    HangUp();
    co_await HavePressed(shop->_powerUpPanelsUI.at(0)->_purchaseBtnBG);
    Finish(eFTUEState::FTUE_SHOP_UPGRADES);
}

Routine FTUE_ActionPhaseShop::DoFTUE() {
    ShowOverlay();
    co_await Say("PHONE_7");
    HangUp();
    co_await HavePressed(Screen_BoostPanel::_pInstance()->_boostPanelsUI.at(RANDOM_BOOST_SLOT)->_purchaseBtn);
    Finish(eFTUEState::FTUE_ACTION_PHASE_SHOP);
}

Routine FTUE_Armoury::DoFTUE() {
    ShowOverlay();
    co_await HavePressed(Tabs()._armouryBtnBG);
    co_await Reach(GameStateController::eGameState::ARMOURY, *Screen_Armoury::_pInstance());
    co_await Say("PHONE_16");
    HangUp();
    Screen_WeaponUpgrade::_pInstance()->_isFTUEUpgrade = true;
    co_await HavePressed(Screen_Armoury::_pInstance()->_upgradeButton);
    Finish(eFTUEState::FTUE_ARMOURY);
}

Routine FTUE_DailyMissions::DoFTUE() {
    const Ref<Image> tab = Tabs()._dailyMissionsBtnBG;
    ShowOverlay();
    // HavePressed would drop the highlight at the press. Here it has to last through the phone
    // message, so its steps are written out and the highlight is cancelled after hanging up.
    Highlight(tab);
    tab->GetComponent<Button>()->SetEnabled(true);
    co_await WaitForAction();
    co_await Say("PHONE_8");
    HangUp();
    CancelHighlight(tab);
    co_await ReturnToTrophyRoad();
    Finish(eFTUEState::FTUE_DAILY_MISSIONS);
}
