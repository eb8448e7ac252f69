/*
 * Fills one reusable panel for whichever weapon is in focus. Showing a weapon first picks the
 * locked or the owned arrangement of buttons and then writes the texts, which are common to both.
 * The panel keeps no weapon of its own, so it must be shown again after anything about the weapon
 * changes. Buying and equipping are handled elsewhere; only the unlock price is worked out here.
 */
#include "frontend/armoury/FocusWeaponPanel.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "frontend/armoury/BonusText.h"
#include "meta/weapons/MetaWeaponManager.h"
#include "ui/text/Localise.h"

ENGINE_DESCRIBE(FocusWeaponPanel, type) {
    type.Field("_focusGunNameText", &FocusWeaponPanel::_focusGunNameText)
        .Field("_focusGunDescText", &FocusWeaponPanel::_focusGunDescText)
        .Field("_focusGunRankText", &FocusWeaponPanel::_focusGunRankText)
        .Field("_focusGunBonusTitleText", &FocusWeaponPanel::_focusGunBonusTitleText)
        .Field("_focusGunBonusText", &FocusWeaponPanel::_focusGunBonusText)
        .Field("_focusGunUpgradeBonusText", &FocusWeaponPanel::_focusGunUpgradeBonusText)
        .Field("_focusGunUpgradeCostText", &FocusWeaponPanel::_focusGunUpgradeCostText)
        .Field("_highlightLabel", &FocusWeaponPanel::_highlightLabel)
        .Field("_focusGunPurchaseButtonBG", &FocusWeaponPanel::_focusGunPurchaseButtonBG)
        .Field("_focusGunPurchaseButtonSheen", &FocusWeaponPanel::_focusGunPurchaseButtonSheen)
        .Field("_focusGunPurchaseCostText", &FocusWeaponPanel::_focusGunPurchaseCostText)
        .Field("_equipButton", &FocusWeaponPanel::_equipButton)
        .Field("_equipIcon", &FocusWeaponPanel::_equipIcon)
        .Field("_equipText", &FocusWeaponPanel::_equipText)
        .Field("_purchaseButton", &FocusWeaponPanel::_purchaseButton)
        .Field("_upgradeButton", &FocusWeaponPanel::_upgradeButton)
        .Field("_maxedOutBanner", &FocusWeaponPanel::_maxedOutBanner);
}

// The price on the button and the price charged by the armoury screen both come from here, which
// keeps them equal.
PurchaseCost FocusWeaponPanel::GetUnlockCost(const MetaWeapon& weapon) {
    switch (weapon._pUnlockType()) {
    case MetaWeapon::EUnlockType::GEMS:
        return {PurchaseCost::EType::HARD_CURRENCY, weapon._pUnlockCostGems()};
    case MetaWeapon::EUnlockType::COINS:
        return {PurchaseCost::EType::SOFT_CURRENCY, weapon._pUnlockCostCoins()};
    default:
        return PurchaseCost::NULL_;
    }
}

void FocusWeaponPanel::Show(const MetaWeapon& weapon, const PurchaseCost::ButtonSprites& buttonSprites) {
    // The owned arrangement asks only whether the weapon can be upgraded and takes any other to be
    // maxed out, so this test must let nothing else through. A weapon in neither state is logged
    // and leaves the buttons as they were, while its texts are still written.
    if (weapon._pIsLocked()) {
        ShowLocked(weapon, buttonSprites);
    } else if (weapon._pCanUpgrade() || weapon._pIsLevelMaxedOut()) {
        ShowOwned(weapon);
    } else {
        Log::Error("[Screen_Armoury] RefreshFocusWeaponUI: Unhandled weapon state");
    }
    ShowTexts(weapon);
}

void FocusWeaponPanel::ShowUpgradeAsFree() {
    // Changes the label only, not the cost. It has to follow the showing of the weapon, which
    // writes the price of an upgradable one into the same label.
    _focusGunUpgradeCostText->SetText(Localise("BUTTON_FREE"));
}

void FocusWeaponPanel::ShowLocked(const MetaWeapon& weapon, const PurchaseCost::ButtonSprites& buttonSprites) {
    // The last weapon's buttons are still in place, so this arrangement and the owned one must
    // each switch every button and banner on or off. A part set in only one of them would linger
    // from the weapon before.
    _upgradeButton->SetActive(false);
    _maxedOutBanner->SetActive(false);
    _equipButton->Owner().SetActive(false);
    _highlightLabel->SetActive(true);
    _purchaseButton->SetActive(true);

    const PurchaseCost cost = GetUnlockCost(weapon);
    if (cost == PurchaseCost::NULL_) {
        Log::Error("[Screen_Armoury] RefreshFocusWeaponUI: Unexpected unlock type: {}",
                   EnumName(weapon._pUnlockType()));
    }
    PurchaseCost::SetupPurchaseButtonHelper({_focusGunPurchaseButtonBG, _focusGunPurchaseButtonSheen}, buttonSprites,
                                            *_focusGunPurchaseCostText, cost, {});
}

void FocusWeaponPanel::ShowOwned(const MetaWeapon& weapon) {
    const bool canUpgrade = weapon._pCanUpgrade();
    if (canUpgrade) {
        // The tag stands for a coin icon within the text: a cost of 250 gives "<sprite
        // name=Coin>250". A maxed-out weapon skips this, since its upgrade button is hidden.
        _focusGunUpgradeCostText->SetText(fmt::format("<sprite name=Coin>{}", weapon._pUpgradeCostCoins()));
    }
    _upgradeButton->SetActive(canUpgrade);
    _highlightLabel->SetActive(canUpgrade);
    _maxedOutBanner->SetActive(!canUpgrade);
    _purchaseButton->SetActive(false);

    // Compares addresses, so the caller must pass the manager's own object; a copy would never
    // count as equipped.
    const bool isEquipped = MetaWeaponManager::_pActiveWeapon() == &weapon;
    _equipButton->Owner().SetActive(true);
    // On the equipped weapon the button stays visible but cannot be pressed, and the icon takes
    // the place of the text.
    _equipButton->SetInteractable(!isEquipped);
    _equipIcon->SetActive(isEquipped);
    _equipText->SetActive(!isEquipped);
}

void FocusWeaponPanel::ShowTexts(const MetaWeapon& weapon) {
    _focusGunNameText->SetText(weapon._pName());
    _focusGunDescText->SetText(weapon._pDescription());
    _focusGunRankText->SetText(std::to_string(weapon._pLevel()));
    // Without a category the title keeps its previous text.
    if (const auto category = MetaWeaponManager::GetWeaponCategoryFromType(weapon._pCategoryType())) {
        _focusGunBonusTitleText->SetText(category->_pArmouryBonusTitle());
    }

    // A locked weapon shows the total as it would be after buying it.
    const bool isLocked = weapon._pIsLocked();
    const float step = isLocked ? weapon._pBaseScoreMultipler() : weapon._pScoreMultiplierContributionStep();
    // The total belongs to the whole category, not to this weapon alone. With 0.2 owned and a
    // locked weapon worth 0.05, the panel shows a total of 0.25 and a step of 0.05. For an owned
    // weapon the total stays at 0.2, and the step is shown beside it without being added.
    const float owned = MetaWeaponManager::CalculateScoreMultiplierContributon(weapon._pCategoryType());
    _focusGunBonusText->SetText(BonusText::Total(isLocked ? owned + step : owned));
    _focusGunUpgradeBonusText->SetText(BonusText::Step(step));
}
