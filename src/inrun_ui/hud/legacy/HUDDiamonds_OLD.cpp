/*
 * Writes a diamond count, plays the panel's clip and swells the icon, which OnFrame then shrinks
 * back to its normal size.
 */
#include "inrun_ui/hud/legacy/HUDDiamonds_OLD.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"

ENGINE_DESCRIBE(HUDDiamonds_OLD, type) {
    type.Field("_diamondContainer", &HUDDiamonds_OLD::_diamondContainer)
        .Field("_diamondIcon", &HUDDiamonds_OLD::_diamondIcon)
        .Field("_diamondText", &HUDDiamonds_OLD::_diamondText)
        .Field("_diamondPanelAnim", &HUDDiamonds_OLD::_diamondPanelAnim);
}

void HUDDiamonds_OLD::OnCreate() {
    _instance = this;
    Reset();
}

void HUDDiamonds_OLD::Reset() {
    // Clearing the time also stops a pulse under way, so OnFrame won't overwrite the scale set
    // next.
    _pulseTime = 0;
    _diamondIcon->GetTransform().SetLocalScale(Vector3(1));
}

void HUDDiamonds_OLD::SetDiamonds(int value, bool /*doPulseEffect*/) {
    _diamondText->SetText(std::to_string(value));
    _diamondPanelAnim->Play();
    DoPulseEffect();
}

void HUDDiamonds_OLD::OnFrame() {
    if (_pulseTime > 0) {
        // Stopping at exactly 0 makes the last step land on scale 1. With 0.25 of the 0.5 seconds
        // left, the scale is 1.5.
        _pulseTime = std::max(0.0f, _pulseTime - Time::Delta());
        _diamondIcon->GetTransform().SetLocalScale(Vector3(Math::Lerp(1, PULSE_SCALE, _pulseTime / PULSE_TIME)));
    }
}
