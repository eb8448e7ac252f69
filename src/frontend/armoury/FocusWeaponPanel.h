#pragma once

#include "meta/weapons/MetaWeapon.h"

namespace engine {
class Button;
} // namespace engine

/// The middle of the armoury: the chosen weapon's texts and bonus, and the buttons that its state calls for.
class FocusWeaponPanel : public Component {
    ENGINE_TYPE(FocusWeaponPanel, Component)

public:
    /// The empty price for a weapon that is not sold.
    static PurchaseCost GetUnlockCost(const MetaWeapon& weapon);

    void Show(const MetaWeapon& weapon, const PurchaseCost::ButtonSprites& buttonSprites);
    /// Until the next `Show`.
    void ShowUpgradeAsFree();

private:
    void ShowLocked(const MetaWeapon& weapon, const PurchaseCost::ButtonSprites& buttonSprites);
    void ShowOwned(const MetaWeapon& weapon);
    void ShowTexts(const MetaWeapon& weapon);

    Ref<Label> _focusGunNameText;
    Ref<Label> _focusGunDescText;
    Ref<Label> _focusGunRankText;
    Ref<Label> _focusGunBonusTitleText;
    Ref<Label> _focusGunBonusText;
    Ref<Label> _focusGunUpgradeBonusText;
    Ref<Label> _focusGunUpgradeCostText;
    Ref<SceneObject> _highlightLabel;
    Ref<Image> _focusGunPurchaseButtonBG;
    Ref<Image> _focusGunPurchaseButtonSheen;
    Ref<Label> _focusGunPurchaseCostText;
    Ref<Button> _equipButton;
    Ref<SceneObject> _equipIcon;
    Ref<SceneObject> _equipText;
    Ref<SceneObject> _purchaseButton;
    Ref<SceneObject> _upgradeButton;
    Ref<SceneObject> _maxedOutBanner;
};
