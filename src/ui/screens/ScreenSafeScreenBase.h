#pragma once

#include "ui/screens/ScreenBase.h"

namespace engine {
class RectTransform;
}

/// A screen that keeps one container within the display's safe area.
class ScreenSafeScreenBase : public ScreenBase {
    ENGINE_TYPE(ScreenSafeScreenBase, ScreenBase)

protected:
    void OnShowScreen() override;
    void OnFrame() override;

    static Rect GetSafeArea();
    void RefeshScreenSafe();
    void ApplySafeArea(Rect rect);

    Ref<RectTransform> _screenSafeRect;

private:
    Rect _lastSafeArea;
};
