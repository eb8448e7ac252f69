/*
 * Creates reward icons that travel between two points on the screen. Both creation methods choose
 * a template, instantiate it under `_transParent`, convert the pixel positions to that parent's
 * local space and hand the movement and the end callback to the new icon. Ordinary rewards take
 * their sprite from the `_pictures` table, while results rewards show a rank number or the active
 * weapon.
 */
#include "frontend/rewards/ScreenLayer_Reward.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/Sprite.h"
#include "meta/weapons/MetaWeaponManager.h"

ENGINE_DESCRIBE(ScreenLayer_Reward::IconPicture, type) {
    type.Field("type", &IconPicture::type).Field("sprite", &IconPicture::sprite);
}

ENGINE_DESCRIBE(ScreenLayer_Reward, type) {
    type.Field("_transParent", &ScreenLayer_Reward::_transParent)
        .Field("_iconTemplate", &ScreenLayer_Reward::_iconTemplate)
        .Field("_pictures", &ScreenLayer_Reward::_pictures)
        .Field("_resultsRankTemplate", &ScreenLayer_Reward::_resultsRankTemplate)
        .Field("_resultsWeaponTemplate", &ScreenLayer_Reward::_resultsWeaponTemplate);
}

void ScreenLayer_Reward::OnCreate() {
    ScreenSafeScreenBase::OnCreate();
    _instance = this;
}

void ScreenLayer_Reward::CreateUIReward(Vector2 source, Vector2 target, float time, float srcScale, float dstScale,
                                        int data, int data2, UIReward::OnRewardEnd onEnd, eUIRewardType type) {
    // The first entry with the type wins, so a duplicate further down has no effect.
    const auto picture =
        std::find_if(_pictures.begin(), _pictures.end(), [type](const IconPicture& each) { return each.type == type; });
    // Without a parent, a template or a picture for the type, no icon is made and `onEnd` is not
    // called.
    if (!_transParent || !_iconTemplate || picture == _pictures.end()) {
        return;
    }
    const Ref<UIReward> icon = Instantiate(*_iconTemplate, &_transParent->Owner());
    icon->Owner().GetComponentInChildren<Image>()->SetSprite(picture->sprite);
    icon->Initialise(ToLocal(source), ToLocal(target), time, srcScale, dstScale, data, data2, std::move(onEnd));
}

void ScreenLayer_Reward::CreateUIResultsReward(Vector2 source, Vector2 target, float time, float srcScale,
                                               float dstScale, int data, UIResultsReward::OnRewardEnd onEnd,
                                               eUIRewardType type) {
    const bool isRank = type == eUIRewardType::RESULTS_RANK;
    // Any type but the rank picks the weapon template here; the check below then turns away those
    // that are not the weapon either.
    const Ref<UIResultsReward> original = isRank ? _resultsRankTemplate : _resultsWeaponTemplate;
    if (!_transParent || !original || (!isRank && type != eUIRewardType::RESULTS_WEAPON)) {
        return;
    }
    const Ref<UIResultsReward> icon = Instantiate(*original, &_transParent->Owner());
    icon->Initialise(ToLocal(source), ToLocal(target), time, srcScale, dstScale, data, std::move(onEnd));
    if (isRank) {
        // `data` doubles as the rank: 7 is shown as "7". The weapon's picture below does not
        // depend on it.
        icon->Owner().GetComponentInChildren<Label>()->SetText(std::to_string(data));
    } else if (const Ref<MetaWeapon> weapon = MetaWeaponManager::_pActiveWeapon()) {
        icon->GetComponent<Image>()->SetSprite(weapon->_pUnlockedImage());
    }
}

Vector2 ScreenLayer_Reward::ToLocal(Vector2 pixel) const {
    // A point that cannot be converted becomes the parent's local origin. `_transParent` is
    // dereferenced unchecked, so callers test it first, as both creation methods do.
    return ScreenSpace::ScreenToLocal(*_transParent, pixel).value_or(Vector2(0));
}
