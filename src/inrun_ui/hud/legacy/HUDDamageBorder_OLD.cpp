/*
 * Adds up hits into a capped amount that drains over time and drives the opacity of the red border
 * images.
 */
#include "inrun_ui/hud/legacy/HUDDamageBorder_OLD.h"

#include "engine/canvas/Image.h"

ENGINE_DESCRIBE(HUDDamageBorder_OLD, type) {}

void HUDDamageBorder_OLD::OnCreate() {
    _instance = this;
    // Must come before Clear, which hides the images in this list.
    _borderImages = Owner().GetComponentsInChildren<Image>();
    Clear();
}

void HUDDamageBorder_OLD::Clear() {
    SetVisible(false);
    _damage = 0;
}

void HUDDamageBorder_OLD::AddDamage(float amount) {
    // At 1.5, a further hit of 1 gives 2, not 2.5.
    _damage = std::min(_damage + amount, MAX_DAMAGE);
    SetVisible(true);
}

void HUDDamageBorder_OLD::OnFrame() {
    if (_damage <= 0) {
        return;
    }
    _damage -= DAMAGE_REDUCE_PER_SECOND * Time::Delta();
    if (_damage <= 0) {
        Clear();
        return;
    }
    for (const Ref<Image>& image : _borderImages) {
        // A damage of 0.5 gives an opacity of 0.25.
        image->SetColor(Colors::RED.WithAlpha(MAX_ALPHA * _damage / MAX_DAMAGE));
    }
}

void HUDDamageBorder_OLD::SetVisible(bool isVisible) {
    for (const Ref<Image>& image : _borderImages) {
        image->SetEnabled(isVisible);
    }
}
