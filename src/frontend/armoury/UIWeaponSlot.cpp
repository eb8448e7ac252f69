/*
 * Draws one weapon button from the weapon's current state. The slot stores just a weapon type and
 * looks the weapon up on each refresh, so a change of type, lock, focus or equipped weapon shows
 * only after the next call to Refresh.
 */
#include "frontend/armoury/UIWeaponSlot.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/canvas/Image.h"
#include "meta/weapons/MetaWeaponManager.h"

ENGINE_DESCRIBE(UIWeaponSlot, type) {
    type.Field("_selectedImage", &UIWeaponSlot::_selectedImage)
        .Field("_equippedPanel", &UIWeaponSlot::_equippedPanel)
        .Field("_equippedAnimation", &UIWeaponSlot::_equippedAnimation)
        .Field("_gunIcon", &UIWeaponSlot::_gunIcon)
        .Field("_lockedIcon", &UIWeaponSlot::_lockedIcon);
}

void UIWeaponSlot::Refresh(eWeaponType focusWeaponType) {
    const Ref<MetaWeapon> weapon = MetaWeaponManager::GetWeaponFromType(_weaponType);
    // The null test matters when both types are NONE: they would match, and an empty slot would
    // look selected. The equipped panel is guarded likewise against two null weapons.
    _selectedImage->SetEnabled(weapon && _weaponType == focusWeaponType);
    _equippedPanel->SetActive(weapon && weapon == MetaWeaponManager::_pActiveWeapon());
    _lockedIcon->SetActive(weapon && weapon->_pIsLocked());
    _gunIcon->SetEnabled(weapon != nullptr);
    if (weapon) {
        _gunIcon->SetSprite(weapon->_pIsLocked() ? weapon->_pLockedImage() : weapon->_pUnlockedImage());
    }
}

void UIWeaponSlot::PlayEquippedAnimation() {
    _equippedAnimation->Play();
}
