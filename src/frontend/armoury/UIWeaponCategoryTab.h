#pragma once

#include "engine/Engine.h"
#include "meta/weapons/WeaponTypes.h"

namespace engine {
class ClipPlayer;
class Image;
class Label;
class RectTransform;
class Sprite;
} // namespace engine

/// The armoury's tab for one category of weapons. While it is locked, a press shows the rank that brings its licence.
class UIWeaponCategoryTab : public Component {
    ENGINE_TYPE(UIWeaponCategoryTab, Component)

public:
    eWeaponCategoryType _pCategoryType() const { return _categoryType; }
    bool _pIsUnlocked() const;

    void SetSelected(bool isSelected, Ref<Sprite> background);
    /// Tints it, and shows the padlock while it is locked.
    void ShowLockState(Color background, Color icon);
    void PlayLockedAnimation();
    void ResetLockedAnimation();
    void UseNarrowLayout();

private:
    void OnFirstFrame() override;

    eWeaponCategoryType _categoryType = eWeaponCategoryType::NONE;
    Ref<Image> _selectedImage;
    Ref<Image> _buttonIcon;
    Ref<SceneObject> _lockedIcon;
    Ref<RectTransform> _flashBG;
    Ref<RectTransform> _unlockLabelText;
    Ref<ClipPlayer> _lockedAnim;
    Ref<Label> _lockedRankText;
    /// Not selected, then selected.
    std::vector<Ref<Sprite>> _iconStatus;
};
