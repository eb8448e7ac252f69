/*
 * Animates one boost icon through growing, throbbing, sliding to its slot and shrinking away.
 * SetActive may be called repeatedly to pass on a new slot or the finishing state, and OnFrame
 * eases towards them. After Deactivate the object stays active until it has shrunk to nothing.
 */
#include "inrun_ui/hud/HUDBoostIcon.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"

namespace {

constexpr float WAVE_SPEED = 8;
/// In seconds, so that neighbours do not throb together.
constexpr float WAVE_SHIFT_PER_SLOT = 0.25f;
constexpr float THROB_AMOUNT = 0.1f;

} // namespace

ENGINE_DESCRIBE(HUDBoostIcon, type) {}

void HUDBoostIcon::OnCreate() {
    _rectTrans = &RectTransform::Of(*this);
    _image = GetComponent<Image>();
    Owner().SetActive(false);
}

void HUDBoostIcon::SetActive(int slot, bool finishing) {
    _slot = slot;
    _finishing = finishing;
    if (_isActive) {
        return;
    }
    _isActive = true;
    _mainScale = 0;
    Owner().SetActive(true);
    // A new icon starts right at its slot, so it grows there and does not slide in from an old
    // place.
    _rectTrans->SetAnchoredPosition(_pTargetPosition());
    _rectTrans->SetLocalScale(Vector3(0));
}

void HUDBoostIcon::OnFrame() {
    const float wave = std::sin(WAVE_SPEED * (Time::Now() + static_cast<float>(_slot) * WAVE_SHIFT_PER_SLOT));
    // At 2 per second, growing or shrinking fully takes half a second.
    _mainScale = Math::MoveTowards(_mainScale, _isActive ? 1.0f : 0.0f, SCALE_SPEED * Time::Delta());
    _rectTrans->SetLocalScale(Vector3(_mainScale * (1 + THROB_AMOUNT * wave)));
    _image->SetColor(Colors::WHITE.WithAlpha(_finishing ? (1 + wave) / 2 : 1));
    _rectTrans->SetAnchoredPosition(
        Math::Lerp(_rectTrans->AnchoredPosition(), _pTargetPosition(), MOVE_SMOOTHING * Time::Delta()));
    if (!_isActive && _mainScale <= 0) {
        Owner().SetActive(false);
    }
}
