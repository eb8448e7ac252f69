#pragma once

#include "ui/screens/ScreenBase.h"

/// Knows every screen, and shows them in navigation flows.
// TODO: the rest of the class.
class ScreenFacade : public Component {
    ENGINE_TYPE(ScreenFacade, Component)

public:
    void ShowScreen(ScreenBase* /*screen*/, bool /*clearHistory*/, bool /*addCurrentToHistory*/,
                    Callback<> /*onShown*/ = {}) {}
    void ShowPopupOverlay(ScreenBase* /*screen*/, Callback<> /*onShown*/ = {}, Callback<> /*onFlowEnded*/ = {}) {}
};
