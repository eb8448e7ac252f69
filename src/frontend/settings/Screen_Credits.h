/*
 * A single shared instance, set on creation, whose close button and device back button both end in
 * CloseCredits_OnClick.
 */
#pragma once

#include "ui/screens/ScreenSafeScreenBase.h"

/// The pop-up that names the game's makers.
class Screen_Credits : public ScreenSafeScreenBase {
    ENGINE_TYPE(Screen_Credits, ScreenSafeScreenBase)

public:
    static Ref<Screen_Credits> _pInstance() { return _instance; }

    void CloseCredits_OnClick();

private:
    void OnCreate() override;
    void OnDeviceBackButtonPressed(bool& isHandled) override;

    static inline Ref<Screen_Credits> _instance;

    Ref<RectTransform> _verticalScrollBar;
};
