/*
 * Moves the alpha towards 1 or 0, following the direction in which the slide was last sent and not
 * its position.
 */
#include "ui/widgets/effects/SlideInFader.h"

#include "engine/canvas/CanvasGroup.h"
#include "ui/widgets/effects/SlideInUI.h"

ENGINE_DESCRIBE(SlideInFader, type) {}

void SlideInFader::OnCreate() {
    _slide = GetComponent<SlideInUI>();
    _canvasGroup = Owner().GetOrAddComponent<CanvasGroup>();
    _canvasGroup->SetAlpha(0);
}

void SlideInFader::OnFrame() {
    if (!_slide) {
        return;
    }
    const float target = _slide->_pIsOpen() ? 1 : 0;
    // A whole fade takes 1 / 5 = 0.2 s.
    _canvasGroup->SetAlpha(Math::MoveTowards(_canvasGroup->Alpha(), target, FADE_SPEED * Time::Delta()));
}
