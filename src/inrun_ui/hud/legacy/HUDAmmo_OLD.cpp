/*
 * Writes the rounds left and the magazine size to two labels and a slider, and does nothing when
 * neither has changed.
 */
#include "inrun_ui/hud/legacy/HUDAmmo_OLD.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Slider.h"

ENGINE_DESCRIBE(HUDAmmo_OLD, type) {
    type.Field("_maxBullets", &HUDAmmo_OLD::_maxBullets)
        .Field("_ammoText", &HUDAmmo_OLD::_ammoText)
        .Field("_ammoMaxText", &HUDAmmo_OLD::_ammoMaxText)
        .Field("_bulletBase", &HUDAmmo_OLD::_bulletBase)
        .Field("_ammoAmount", &HUDAmmo_OLD::_ammoAmount)
        .Field("_bullets", &HUDAmmo_OLD::_bullets);
}

void HUDAmmo_OLD::OnCreate() {
    _instance = this;
}

void HUDAmmo_OLD::SetAmmo(int ammo, int max) {
    if (ammo == _ammoInMag && max == _ammoMax) {
        return;
    }
    _ammoInMag = ammo;
    _ammoMax = max;
    _ammoText->SetText(std::to_string(ammo));
    _ammoMaxText->SetText(std::to_string(max));
    // The maximum is set first, so the new value is applied against the new range and not the old
    // one.
    _ammoAmount->SetMaxValue(static_cast<float>(max));
    _ammoAmount->SetValue(static_cast<float>(ammo));
}
