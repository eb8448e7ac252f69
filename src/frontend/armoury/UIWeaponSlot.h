/*
 * Declares a weapon button that holds its widgets and a weapon type, while the weapon itself is
 * looked up when the button is refreshed.
 */
#pragma once

#include "engine/Engine.h"
#include "meta/weapons/WeaponTypes.h"

namespace engine {
class ClipPlayer;
class Image;
} // namespace engine

/// The armoury's button for one weapon of the chosen category.
class UIWeaponSlot : public Component {
    ENGINE_TYPE(UIWeaponSlot, Component)

public:
    eWeaponType _pWeaponType() const { return _weaponType; }
    // Only stores the type; Refresh must follow for the button to show the new weapon.
    void _pWeaponType(eWeaponType type) { _weaponType = type; }

    void Refresh(eWeaponType focusWeaponType);
    void PlayEquippedAnimation();

private:
    Ref<Image> _selectedImage;
    Ref<SceneObject> _equippedPanel;
    Ref<ClipPlayer> _equippedAnimation;
    Ref<Image> _gunIcon;
    Ref<SceneObject> _lockedIcon;

    // NONE until the type is set.
    eWeaponType _weaponType = eWeaponType::NONE;
};
