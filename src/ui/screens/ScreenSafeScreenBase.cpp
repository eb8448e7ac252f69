/*
 * Keeps a container's anchors matched to the safe area, checking on show and on every frame but
 * setting them only after a change.
 */
#include "ui/screens/ScreenSafeScreenBase.h"

#include "engine/canvas/RectTransform.h"
#include "engine/render/Display.h"

ENGINE_DESCRIBE(ScreenSafeScreenBase, type) {
    type.Field("_screenSafeRect", &ScreenSafeScreenBase::_screenSafeRect);
}

void ScreenSafeScreenBase::OnShowScreen() {
    ScreenBase::OnShowScreen();
    RefeshScreenSafe();
}

void ScreenSafeScreenBase::OnFrame() {
    ScreenBase::OnFrame();
    RefeshScreenSafe();
}

Rect ScreenSafeScreenBase::GetSafeArea() {
    return Display::SafeArea();
}

void ScreenSafeScreenBase::RefeshScreenSafe() {
    if (GetSafeArea() != _lastSafeArea) {
        ApplySafeArea(GetSafeArea());
    }
}

void ScreenSafeScreenBase::ApplySafeArea(Rect rect) {
    if (_screenSafeRect) {
        _lastSafeArea = rect;
        const Vector2 screen = Display::Size();
        // Anchors are fractions of the display: an area from (0, 100) to (1000, 1900) on 1000 by
        // 2000 gives (0, 0.05) and (1, 0.95).
        _screenSafeRect->SetAnchors(rect.Min() / screen, rect.Max() / screen);
    }
}
