/*
 * Opens the boost panel with YURDAL as the active heroine and holds each slot that is not random
 * to the rule for armour: its purchase button is locked and its group drawn at half alpha, while
 * the rest stay usable.
 */
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/storage/Store.h"
#include "frontend/shop/BoostPanelSlot.h"
#include "frontend/shop/Screen_BoostPanel.h"
#include "inrun_ui/HudTestKit.h"
#include "meta/heroines/MetaKyrelManager.h"

namespace {

TEST(BoostPanel, SellsNoArmourToTheHeroineWhoWearsHerOwn) {
    Store::SetInt("FTUE_Action_Phase_Shop", 1);
    BootToHeadquarters();
    MetaKyrelManager::SetActiveKyrel(MetaKyrelManager::GetKyrelFromType(MetaKyrel::eType::YURDAL));
    GameStateController::SetGameState(eGameState::BOOSTS);
    // The assertion ends the test here if the panel never shows, before its slots are read.
    ASSERT_TRUE(RunUntil([] { return Screen_BoostPanel::_pInstance()->_pIsShowing(); }, 30));
    RunSeconds(1);

    // Only the armour is shut and dimmed to half; the other boosts are sold as ever.
    for (const Ref<BoostPanelSlot>& slot : Screen_BoostPanel::_pInstance()->_boostPanelsUI) {
        if (slot->_pIsRandomBoost()) {
            continue;
        }
        SCOPED_TRACE(EnumName(slot->_pBoostType()));
        const bool isShut = slot->_pIsArmourBoost();
        EXPECT_EQ(slot->_purchaseBtn->IsInteractable(), !isShut);
        EXPECT_FLOAT_EQ(slot->GetComponent<CanvasGroup>()->Alpha(), isShut ? 0.5f : 1);
    }
}

} // namespace
