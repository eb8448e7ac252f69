/*
 * Drives a pip's two images from four curves, all read at one shared phase each frame. The phase
 * comes from the clock and not from a timer of its own, so pips with the same period stay in step
 * whenever they were created.
 */
#include "frontend/layers/MainMenu_FlashyPip.h"

#include "engine/canvas/Image.h"

ENGINE_DESCRIBE(MainMenu_FlashyPip, type) {
    type.Field("_isForceToCenter", &MainMenu_FlashyPip::_isForceToCenter)
        .Field("_animationPeriod", &MainMenu_FlashyPip::_animationPeriod)
        .Field("_outerImage", &MainMenu_FlashyPip::_outerImage)
        .Field("_innerImage", &MainMenu_FlashyPip::_innerImage)
        .Field("_animOuterScale", &MainMenu_FlashyPip::_animOuterScale)
        .Field("_animOuterAlpha", &MainMenu_FlashyPip::_animOuterAlpha)
        .Field("_animInnerScale", &MainMenu_FlashyPip::_animInnerScale)
        .Field("_animInnerAlpha", &MainMenu_FlashyPip::_animInnerAlpha);
}

void MainMenu_FlashyPip::OnFirstFrame() {
    if (_isForceToCenter) {
        GetTransform().SetLocalPosition(Vector3(0));
        GetTransform().SetLocalScale(Vector3(1));
    }
}

void MainMenu_FlashyPip::OnFrame() {
    // Unscaled time keeps the pip moving while game time is slowed or stopped. At 5 seconds with a
    // period of 2, the quotient 2.5 wraps to a phase of 0.5.
    const float t = Math::Repeat(Time::UnscaledNow() / _animationPeriod, 1);
    _outerImage->GetTransform().SetLocalScale(Vector3(_animOuterScale.Evaluate(t)));
    _outerImage->SetAlpha(_animOuterAlpha.Evaluate(t));
    _innerImage->GetTransform().SetLocalScale(Vector3(_animInnerScale.Evaluate(t)));
    _innerImage->SetAlpha(_animInnerAlpha.Evaluate(t));
}
