/*
 * Polls Escape each frame and announces a press through a static event, unless some source has
 * blocked the key.
 */
#include "ui/screens/BackButtonHandler.h"

#include "engine/core/Strings.h"
#include "engine/input/Input.h"

ENGINE_DESCRIBE(BackButtonHandler, type) {}

void BackButtonHandler::OnCreate() {
    _backButtonDisableRequests.emplace([this](bool isDisabled) { _isBackButtonDisabled = isDisabled; },
                                       [this] { return _isBackButtonDisabled; });
}

void BackButtonHandler::BlockBackButton(bool wantBlocked, const Object& source) {
    Log::Info("[ScreenFacade] BlockBackButton: {}, {}", Strings::FromBool(wantBlocked), source.Name());
    // The requests exist only from OnCreate on.
    if (_backButtonDisableRequests) {
        _backButtonDisableRequests->RequestState(wantBlocked, &source);
    }
}

void BackButtonHandler::HandleDeviceBackButton() const {
    if (!_isBackButtonDisabled && Input::WentDown(eKey::ESCAPE)) {
        OnDeviceBackButtonPressed();
    }
}

void BackButtonHandler::OnDeviceBackButtonPressed() {
    // Starts false for each press and goes by reference, so a later listener can see that an
    // earlier one took it.
    bool isHandled = false;
    _pOnDeviceBackButtonPressed.Raise(isHandled);
}
