#pragma once

#include "frontend/shop/UpgradePopUpScreen.h"

namespace engine {
class Label;
} // namespace engine

class MetaWeapon;

/// The pop-up that celebrates a weapon's purchase or new level.
class Screen_WeaponUpgrade : public UpgradePopUpScreen {
    ENGINE_TYPE(Screen_WeaponUpgrade, UpgradePopUpScreen)

public:
    static Ref<Screen_WeaponUpgrade> _pInstance() { return _instance; }

    void TapToContinue_OnClick();

    Ref<MetaWeapon> _upgradedWeapon;
    /// Whether the weapon was the player's already, so that this is an upgrade.
    bool _isUnlocked = false;

private:
    void OnCreate() override;
    void OnShowScreen() override;
    void OnDeviceBackButtonPressed(bool& isHandled) override;

    void ShowWeapon(const MetaWeapon& weapon);

    static inline Ref<Screen_WeaponUpgrade> _instance;

    Ref<Label> _unlockedText;
    Ref<Label> _weaponNameText;
    Ref<Label> _weaponRankText;
    Ref<Label> _weaponBonusAmountText;
    Ref<Label> _weaponTypeBonusLabelText;
    Ref<Label> _weaponTypeBonusAmountText;
};
