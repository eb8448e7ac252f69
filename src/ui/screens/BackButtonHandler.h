#pragma once

#include "engine/Engine.h"
#include "foundation/flow/BooleanStateRequests.h"

/// Turns the back key, Escape, into one announcement for each press.
class BackButtonHandler : public Component {
    ENGINE_TYPE(BackButtonHandler, Component)

public:
    using DOnDeviceBackButtonPressed = Callback<bool&>;

    /// Presses are ignored while any source blocks them.
    void BlockBackButton(bool wantBlocked, const Object& source);

    /// A listener that takes the press sets the flag.
    static inline Event<bool&> _pOnDeviceBackButtonPressed;

private:
    void OnCreate() override;
    void OnFrame() override { HandleDeviceBackButton(); }

    void HandleDeviceBackButton() const;
    static void OnDeviceBackButtonPressed();

    std::optional<BooleanStateRequests> _backButtonDisableRequests;
    bool _isBackButtonDisabled = false;
};
