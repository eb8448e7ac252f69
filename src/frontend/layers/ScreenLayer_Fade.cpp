/*
 * Moves the sheet's opacity towards a target by a step each frame, and stops once the two are
 * equal.
 */
#include "frontend/layers/ScreenLayer_Fade.h"

#include "engine/canvas/Image.h"

ENGINE_DESCRIBE(ScreenLayer_Fade, type) {
    type.Field("_image", &ScreenLayer_Fade::_image);
}

void ScreenLayer_Fade::OnCreate() {
    ScreenBase::OnCreate();
    _instance = this;
}

void ScreenLayer_Fade::OnFrame() {
    ScreenBase::OnFrame();
    if (_fadeActive) {
        // The step is a share of the full range: 0.1 s of a 0.5 s fade moves 0.2. A time of 0
        // jumps to the target.
        SetAlpha(Math::MoveTowards(_curAlpha, _dstAlpha, _time > 0 ? Time::Delta() / _time : 1));
        _fadeActive = _curAlpha != _dstAlpha;
    }
}

void ScreenLayer_Fade::FadeTo(float alpha, float seconds) {
    _dstAlpha = alpha;
    _time = seconds;
    _fadeActive = true;
}

void ScreenLayer_Fade::SetAlpha(float alpha) {
    _curAlpha = alpha;
    _image->SetAlpha(alpha);
}
