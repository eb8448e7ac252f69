/*
 * Moves a canvas group's alpha towards a target that is read from the button again each frame. The
 * first frame jumps straight to it, so a button that starts out disabled does not visibly fade.
 */
#include "ui/widgets/effects/ButtonCanvasFader.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"

namespace {

constexpr float ALPHA_PER_SECOND = 8;

} // namespace

ENGINE_DESCRIBE(ButtonCanvasFader, type) {}

void ButtonCanvasFader::OnFirstFrame() {
    _btnParent = GetComponent<Button>();
    _canvasGroup = Owner().GetOrAddComponent<CanvasGroup>();
    if (_btnParent) {
        _alpha = TargetAlpha();
        _canvasGroup->SetAlpha(_alpha);
    }
}

void ButtonCanvasFader::OnFrame() {
    if (_btnParent && _canvasGroup) {
        // At 8 a second, going from 1 to a disabled alpha of 0.5 takes 0.0625 s.
        _alpha = Math::MoveTowards(_alpha, TargetAlpha(), ALPHA_PER_SECOND * Time::Delta());
        _canvasGroup->SetAlpha(_alpha);
    }
}

float ButtonCanvasFader::TargetAlpha() const {
    return _btnParent->IsInteractable() ? 1 : _btnParent->DisabledColor().a;
}
