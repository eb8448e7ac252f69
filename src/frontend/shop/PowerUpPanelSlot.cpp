/*
 * Fills one power-up card and carries its purchase from the tap to the celebrating pop-up.
 * Screen_Shop calls ShowPowerUp for the texts and icon, then RefreshPowerUpPanelSlot for what
 * depends on the lock and the level. A tap takes its price from GetNextCost and hands it to
 * PurchaseHelper, whose callback runs Unlock or LevelUp; these change MetaPowerUpManager first and
 * then open Screen_BoostUpgrade. _powerUpType picks the power-up throughout, and _pipCount carries
 * the last drawn level to the pop-up.
 */
#include "frontend/shop/PowerUpPanelSlot.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "foundation/GlobalDefines.h"
#include "frontend/FrontEnd.h"
#include "frontend/shop/Screen_BoostUpgrade.h"
#include "frontend/shop/Screen_Shop.h"
#include "meta/economy/CurrencyManager.h"
#include "meta/economy/PurchaseHelper.h"
#include "meta/powerups/MetaPowerUpManager.h"
#include "ui/text/Localise.h"

ENGINE_DESCRIBE(PowerUpPanelSlot, type) {
    type.Field("_titleText", &PowerUpPanelSlot::_titleText)
        .Field("_descText", &PowerUpPanelSlot::_descText)
        .Field("_itemIcon", &PowerUpPanelSlot::_itemIcon)
        .Field("_purchaseBtnBG", &PowerUpPanelSlot::_purchaseBtnBG)
        .Field("_purchaseBtnSheen", &PowerUpPanelSlot::_purchaseBtnSheen)
        .Field("_currencyIcon", &PowerUpPanelSlot::_currencyIcon)
        .Field("_maxedOut", &PowerUpPanelSlot::_maxedOut)
        .Field("_costText", &PowerUpPanelSlot::_costText)
        .Field("_upgradePips", &PowerUpPanelSlot::_upgradePips)
        .Field("_lockedPanel", &PowerUpPanelSlot::_lockedPanel)
        .Field("_powerUpType", &PowerUpPanelSlot::_powerUpType)
        .Method("PurchaseBtn_OnClick", &PowerUpPanelSlot::PurchaseBtn_OnClick);
}

// _longDescString is only stored here; Screen_Shop passes it to the info pop-up when the card is
// tapped for details.
void PowerUpPanelSlot::ShowPowerUp(const MetaPowerUp& powerUp) {
    _titleText->SetText(powerUp._pName());
    _descText->SetText(powerUp._pDescription());
    _longDescString = powerUp._pLongDescription();
    _itemIcon->SetSprite(powerUp._pShopIcon());
}

void PowerUpPanelSlot::RefreshPowerUpPanelSlot(const PurchaseCost::ButtonSprites& buttonSprites,
                                               const std::vector<Ref<Sprite>>& pipIcons) {
    const Ref<MetaPowerUp> powerUp = MetaPowerUpManager::GetPowerUp(_powerUpType);
    if (!powerUp) {
        return;
    }
    const int level = MetaPowerUpManager::GetPowerUpLevel(_powerUpType);
    const bool isMaxedOut = level >= MetaPowerUpManager::POWER_UP_LEVEL_MAX;
    _purchaseBtnBG->Owner().SetActive(!isMaxedOut);
    _maxedOut->SetActive(isMaxedOut);

    const PurchaseCost cost = GetNextCost(*powerUp);
    // Without a price, or at the top level, the helper is skipped and the button's old contents
    // stay as they were.
    if (!isMaxedOut && cost._pType() != PurchaseCost::EType::NULL_) {
        PurchaseCost::SetupPurchaseButtonHelper({_purchaseBtnBG, _purchaseBtnSheen, _currencyIcon}, buttonSprites,
                                                *_costText, cost, Localise("AD_FREE"));
    }
    SetPowerUpPanelSlotPipCount(level, pipIcons);
    _lockedPanel->SetActive(MetaPowerUpManager::IsPowerUpLocked(_powerUpType));
}

// The lock is tested first, so a locked power-up costs its unlock price whatever its level. After
// that CanUpgradeAtLevel guards the lookup, and a level with no upgrade gives the empty price.
PurchaseCost PowerUpPanelSlot::GetNextCost(const MetaPowerUp& powerUp) const {
    if (MetaPowerUpManager::IsPowerUpLocked(_powerUpType)) {
        return powerUp._pUnlockCost();
    }
    const int level = MetaPowerUpManager::GetPowerUpLevel(_powerUpType);
    return powerUp.CanUpgradeAtLevel(level) ? powerUp.GetUpgradeCostAtLevel(level) : PurchaseCost::NULL_;
}

// With 10 pips, half is 5. Level 3 shows the first five, three with sprite 0 and two with sprite
// 1; level 5 shows all ten. At level 0 no pip is enabled.
void PowerUpPanelSlot::SetPowerUpPanelSlotPipCount(int level, const std::vector<Ref<Sprite>>& pipIcons) {
    const int pips = static_cast<int>(_upgradePips.size());
    const int half = pips / 2;
    // Capped, so that the pop-up is never told of more pips than this card has.
    _pipCount = std::min(level, pips);
    for (int i = 0; i < pips; ++i) {
        _upgradePips[i]->SetSprite(pipIcons.at(i < level ? 0 : 1));
        // The second row appears once the first is full.
        _upgradePips[i]->SetEnabled(level > 0 && (i < half || level >= half));
    }
}

void PowerUpPanelSlot::PurchaseBtn_OnClick() {
    const Ref<MetaPowerUp> powerUp = MetaPowerUpManager::GetPowerUp(_powerUpType);
    if (!powerUp) {
        return;
    }
    if (const Ref<ProjectAnalyticsFacade> analytics = ProjectAnalyticsFacade::_pInstance()) {
        analytics->OnShopClicked(ProjectAnalyticsFacade::EShopType::SHOP_POWERUPS, Screen_Shop::_pShopSource(),
                                 EnumName(_powerUpType));
    }
    if (FrontEnd::IsTutorialRunning(OnboardingManager::eFTUEState::FTUE_SHOP_UPGRADES)) {
        // The coins must be credited before Buy runs below, so that the tutorial's purchase can
        // draw on them.
        CurrencyManager::AddCoins(powerUp->_pUnlockCost()._pHardSoftCurrencyAmount());
        OnboardingManager::_pActionComplete(true);
    }

    // The callbacks capture this price by value. Once the unlock or level-up has happened,
    // GetNextCost would return the following price, and analytics would report that instead of the
    // one paid.
    const PurchaseCost cost = GetNextCost(*powerUp);
    if (MetaPowerUpManager::IsPowerUpLocked(_powerUpType)) {
        PurchaseHelper::Buy(cost, {this, [this, cost] { Unlock(cost); }});
    } else if (MetaPowerUpManager::CanLevelUpPowerUp(_powerUpType)) {
        PurchaseHelper::Buy(cost, {this, [this, cost] { LevelUp(cost); }});
    }
    FrontEnd::PlaySound(GlobalDefines::SOUNDGROUP_PURCHASE_BUTTON_PRESS);
}

void PowerUpPanelSlot::Unlock(const PurchaseCost& cost) {
    MetaPowerUpManager::UnlockPowerUp(_powerUpType);
    if (const Ref<ProjectAnalyticsFacade> analytics = ProjectAnalyticsFacade::_pInstance()) {
        analytics->OnPurchasePowerUpUnlock(Screen_Shop::_pShopSource(), _powerUpType, cost);
    }
    GameStateController::SetGameState(GameStateController::eGameState::BOOST_UPGRADE);
    Screen_BoostUpgrade::_pInstance()->BoostUnlocked(_powerUpType, _itemIcon->GetSprite());
}

void PowerUpPanelSlot::LevelUp(const PurchaseCost& cost) {
    MetaPowerUpManager::LevelUpPowerUp(_powerUpType);
    if (const Ref<ProjectAnalyticsFacade> analytics = ProjectAnalyticsFacade::_pInstance()) {
        analytics->OnPurchasePowerUpUpgrade(Screen_Shop::_pShopSource(), _powerUpType, cost);
    }
    GameStateController::SetGameState(GameStateController::eGameState::BOOST_UPGRADE);
    // _pipCount is whatever the last refresh of this card stored, so the pop-up shows the new
    // level only if the level change above has already led to a refresh.
    Screen_BoostUpgrade::_pInstance()->BoostUpgraded(_powerUpType, _itemIcon->GetSprite(), _pipCount);
}
