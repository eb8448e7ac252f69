/*
 * Fills and plays the pop-up shown after a power-up is unlocked or upgraded. PowerUpPanelSlot
 * switches the game state and then calls BoostUnlocked or BoostUpgraded, and both pass through
 * Fill, while OnShowScreen only starts the clips. A tap leads back to the shop, and the back
 * button to HQ.
 */
#include "frontend/shop/Screen_BoostUpgrade.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "meta/powerups/MetaPowerUpManager.h"
#include "ui/text/Localise.h"

ENGINE_DESCRIBE(Screen_BoostUpgrade, type) {
    type.Field("_titleLabel", &Screen_BoostUpgrade::_titleLabel)
        .Field("_boostNameText", &Screen_BoostUpgrade::_boostNameText)
        .Field("_boostIcon", &Screen_BoostUpgrade::_boostIcon)
        .Field("_upgradePips", &Screen_BoostUpgrade::_upgradePips)
        .Field("_upgradePipIcons", &Screen_BoostUpgrade::_upgradePipIcons)
        .Field("_upgradeTextAnim", &Screen_BoostUpgrade::_upgradeTextAnim)
        .Method("TapToContinue_OnClick", &Screen_BoostUpgrade::TapToContinue_OnClick);
}

void Screen_BoostUpgrade::OnCreate() {
    UpgradePopUpScreen::OnCreate();
    _instance = this;
}

void Screen_BoostUpgrade::OnShowScreen() {
    UpgradePopUpScreen::OnShowScreen();
    _animation->Play("Screen_BoostUpgrade_In");
    _upgradeTextAnim->Play("FadeTextIn");
}

void Screen_BoostUpgrade::BoostUnlocked(MetaPowerUp::EType type, Ref<Sprite> icon) {
    // A fresh unlock lights one pip, without asking for the stored level.
    Fill("UPGRADE_UNLOCKED", type, icon, 1);
}

void Screen_BoostUpgrade::BoostUpgraded(MetaPowerUp::EType type, Ref<Sprite> icon, int pipCount) {
    Fill("UPGRADE_UPGRADED", type, icon, pipCount);
}

// The power-up must have data, as its name is read without a check. With a pipCount of 3, pips 0
// to 2 take sprite 1 and the rest sprite 0, the reverse of the sprite order on the shop's cards.
void Screen_BoostUpgrade::Fill(const std::string& titleKey, MetaPowerUp::EType type, Ref<Sprite> icon, int pipCount) {
    _titleLabel->SetText(::Localise(titleKey));
    _boostNameText->SetText(MetaPowerUpManager::GetPowerUp(type)->_pName());
    _boostIcon->SetSprite(icon);
    for (int i = 0; i < std::ssize(_upgradePips); ++i) {
        _upgradePips[i]->SetSprite(_upgradePipIcons.at(i < pipCount ? 1 : 0));
    }
}

void Screen_BoostUpgrade::TapToContinue_OnClick() {
    ContinueTo(GameStateController::eGameState::SHOP);
}

void Screen_BoostUpgrade::OnDeviceBackButtonPressed(bool& isHandled) {
    UpgradePopUpScreen::OnDeviceBackButtonPressed(isHandled);
    if (!std::exchange(isHandled, true)) {
        // The flow is ended here because this path bypasses ContinueTo.
        EndFlow();
        GameStateController::SetGameState(GameStateController::eGameState::HQ);
    }
}
