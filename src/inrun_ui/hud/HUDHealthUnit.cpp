/*
 * Draws one segment of a ring of health and plays its disappearance. Activate shows it at full
 * scale, and a gradual Deactivate only marks it, after which OnFrame shrinks and fades it by the
 * curves until it switches its own object off.
 */
#include "inrun_ui/hud/HUDHealthUnit.h"

#include "engine/canvas/Image.h"

ENGINE_DESCRIBE(HUDHealthUnit, type) {
    type.Field("_radialFill", &HUDHealthUnit::_radialFill)
        .Field("_radialGlow", &HUDHealthUnit::_radialGlow)
        .Field("_deactivateAlpha", &HUDHealthUnit::_deactivateAlpha)
        .Field("_deactivateScale", &HUDHealthUnit::_deactivateScale)
        .Field("_deactivateDuration", &HUDHealthUnit::_deactivateDuration);
}

void HUDHealthUnit::Activate(float angle, float fill, Color color) {
    _state = eState::ACTIVE;
    Owner().SetActive(true);
    _radialFill->GetTransform().SetLocalEulerAngles({0, 0, angle});
    _radialFill->GetTransform().SetLocalScale(Vector3(1));
    _radialFill->SetFillAmount(fill);
    _radialGlow->SetFillAmount(fill);
    SetColor(color);
}

// A gradual call counts only from ACTIVE. Repeating it every frame therefore neither restarts a
// fade that is running nor wakes a hidden segment.
void HUDHealthUnit::Deactivate(bool instant) {
    if (instant) {
        _state = eState::INACTIVE;
        Owner().SetActive(false);
    } else if (_state == eState::ACTIVE) {
        _state = eState::DEACTIVATING;
        _deactivateTimer = 0;
    }
}

void HUDHealthUnit::SetColor(Color color) {
    _radialFill->SetColor(color);
    _radialGlow->SetColor(color);
}

void HUDHealthUnit::OnFrame() {
    if (_state != eState::DEACTIVATING) {
        return;
    }
    _deactivateTimer += Time::UnscaledDelta();
    // Tested before the division below, so a duration of 0 ends here at once.
    if (_deactivateTimer >= _deactivateDuration) {
        Deactivate(true);
        return;
    }
    const float progress = _deactivateTimer / _deactivateDuration;
    _radialFill->GetTransform().SetLocalScale(Vector3(_deactivateScale.Evaluate(progress)));
    // Only the alpha changes; the segment fades in the last colour it was given.
    SetColor(_radialFill->GetColor().WithAlpha(_deactivateAlpha.Evaluate(progress)));
}
