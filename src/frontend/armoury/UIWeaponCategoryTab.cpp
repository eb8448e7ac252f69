/*
 * Runs one category tab of the armoury: its background, icon, padlock and the label with the rank
 * that unlocks it. The pistol tab counts as unlocked at all times, while the others ask the
 * feature manager about the licence listed for their category. Selection and tint are given by the
 * caller, but the padlock follows the tab's own lock state.
 */
#include "frontend/armoury/UIWeaponCategoryTab.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "frontend/armoury/WeaponCategoryInfo.h"
#include "meta/roads/MetaTrophyRoadManager.h"
#include "ui/text/Localise.h"

namespace {

constexpr Vector2 NARROW_FLASH_SIZE{317, 156};
constexpr float NARROW_LABEL_SCALE = 0.75f;

} // namespace

ENGINE_DESCRIBE(UIWeaponCategoryTab, type) {
    type.Field("_categoryType", &UIWeaponCategoryTab::_categoryType)
        .Field("_selectedImage", &UIWeaponCategoryTab::_selectedImage)
        .Field("_buttonIcon", &UIWeaponCategoryTab::_buttonIcon)
        .Field("_lockedIcon", &UIWeaponCategoryTab::_lockedIcon)
        .Field("_flashBG", &UIWeaponCategoryTab::_flashBG)
        .Field("_unlockLabelText", &UIWeaponCategoryTab::_unlockLabelText)
        .Field("_lockedAnim", &UIWeaponCategoryTab::_lockedAnim)
        .Field("_lockedRankText", &UIWeaponCategoryTab::_lockedRankText)
        .Field("_iconStatus", &UIWeaponCategoryTab::_iconStatus);
}

void UIWeaponCategoryTab::OnFirstFrame() {
    // The pistols need no licence, so there is no rank to look up. For the other tabs the category
    // must be set, since the lookup yields null for NONE and its result is used unchecked.
    if (_categoryType != eWeaponCategoryType::PISTOL) {
        const int rank = MetaTrophyRoadManager::GetLevelForFeature(WeaponCategoryInfo::Find(_categoryType)->licence);
        _lockedRankText->SetText(fmt::format("{} {}", Localise("TROPHYROAD_AGENCYRANK"), rank));
    }
}

bool UIWeaponCategoryTab::_pIsUnlocked() const {
    // The pistol test comes first and cuts the licence lookup short.
    return _categoryType == eWeaponCategoryType::PISTOL ||
           MetaFeatureManager::IsFeatureUnlocked(WeaponCategoryInfo::Find(_categoryType)->licence);
}

void UIWeaponCategoryTab::SetSelected(bool isSelected, Ref<Sprite> background) {
    _selectedImage->SetSprite(background);
    // Index 0 is the plain icon and 1 the selected one, so the list needs two entries; at() throws
    // if one is missing.
    _buttonIcon->SetSprite(_iconStatus.at(isSelected ? 1 : 0));
}

void UIWeaponCategoryTab::ShowLockState(Color background, Color icon) {
    _selectedImage->SetColor(background);
    _buttonIcon->SetColor(icon);
    _lockedIcon->SetActive(!_pIsUnlocked());
}

void UIWeaponCategoryTab::PlayLockedAnimation() {
    _lockedAnim->Play();
}

void UIWeaponCategoryTab::ResetLockedAnimation() {
    _lockedAnim->ShowFirstFrame();
}

void UIWeaponCategoryTab::UseNarrowLayout() {
    _flashBG->SetSizeDelta(NARROW_FLASH_SIZE);
    _unlockLabelText->SetLocalScale(Vector3(NARROW_LABEL_SCALE));
}
