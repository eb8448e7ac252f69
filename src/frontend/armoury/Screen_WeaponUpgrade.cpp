/*
 * Fills and plays the pop-up shown after a weapon is bought or upgraded. The opener leaves the
 * weapon and the flag for its earlier ownership in public members, which are read when the screen
 * is shown, so both must be set before then. A tap or the device's back button leads on to the
 * armoury.
 */
#include "frontend/armoury/Screen_WeaponUpgrade.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/canvas/Label.h"
#include "frontend/armoury/BonusText.h"
#include "frontend/armoury/HQWeaponController.h"
#include "frontend/armoury/WeaponCategoryInfo.h"
#include "meta/weapons/MetaWeaponManager.h"
#include "ui/text/Localise.h"

ENGINE_DESCRIBE(Screen_WeaponUpgrade, type) {
    type.Field("_unlockedText", &Screen_WeaponUpgrade::_unlockedText)
        .Field("_weaponNameText", &Screen_WeaponUpgrade::_weaponNameText)
        .Field("_weaponRankText", &Screen_WeaponUpgrade::_weaponRankText)
        .Field("_weaponBonusAmountText", &Screen_WeaponUpgrade::_weaponBonusAmountText)
        .Field("_weaponTypeBonusLabelText", &Screen_WeaponUpgrade::_weaponTypeBonusLabelText)
        .Field("_weaponTypeBonusAmountText", &Screen_WeaponUpgrade::_weaponTypeBonusAmountText)
        .Method("TapToContinue_OnClick", &Screen_WeaponUpgrade::TapToContinue_OnClick);
}

void Screen_WeaponUpgrade::OnCreate() {
    UpgradePopUpScreen::OnCreate();
    _instance = this;
}

void Screen_WeaponUpgrade::OnShowScreen() {
    UpgradePopUpScreen::OnShowScreen();
    // Without a weapon the labels keep their earlier texts, yet the opening clip still plays.
    if (_upgradedWeapon) {
        ShowWeapon(*_upgradedWeapon);
    }
    _animation->Play("Screen_WeaponUpgrade_In");
    // The viewer may be absent, so its rotation is reset only if there is an instance.
    if (const Ref<HQWeaponController> viewer = HQWeaponController::_pInstance()) {
        viewer->ResetRotation();
    }
}

void Screen_WeaponUpgrade::ShowWeapon(const MetaWeapon& weapon) {
    // The flag tells of the time before the purchase: true gives the level-up title, false the
    // unlocked one.
    _unlockedText->SetText(::Localise(_isUnlocked ? "UPGRADE_LEVELUP" : "UPGRADE_UNLOCKED"));
    _weaponNameText->SetText(weapon._pName());
    _weaponRankText->SetText(std::to_string(weapon._pLevel()));
    if (const WeaponCategoryInfo* category = WeaponCategoryInfo::Find(weapon._pCategoryType())) {
        _weaponTypeBonusLabelText->SetText(::Localise(category->totalKey));
    }
    const float total = MetaWeaponManager::CalculateScoreMultiplierContributon(weapon._pCategoryType());
    _weaponBonusAmountText->SetText(BonusText::Score(weapon._pScoreMultiplierContributionStep()));
    _weaponTypeBonusAmountText->SetText(BonusText::Score(total));
}

void Screen_WeaponUpgrade::TapToContinue_OnClick() {
    ContinueTo(GameStateController::eGameState::ARMOURY);
}

void Screen_WeaponUpgrade::OnDeviceBackButtonPressed(bool& isHandled) {
    UpgradePopUpScreen::OnDeviceBackButtonPressed(isHandled);
    // Marks the press as handled and tests the old value in one step, so a press that the base
    // class has already taken doesn't also continue.
    if (!std::exchange(isHandled, true)) {
        TapToContinue_OnClick();
    }
}
