/*
 * Shows a single shared notice and reports its closing to whoever asked for it, whether or not it
 * was already up.
 */
#include "frontend/layers/ScreenLayer_NoInternet.h"

#include "ui/screens/ScreenFlow.h"

ENGINE_DESCRIBE(ScreenLayer_NoInternet, type) {
    type.Method("OnButtonPressed", &ScreenLayer_NoInternet::OnButtonPressed);
}

void ScreenLayer_NoInternet::OnCreate() {
    ScreenBase::OnCreate();
    _instance = this;
}

void ScreenLayer_NoInternet::Show(Callback<> onClosed) {
    if (!_instance) {
        onClosed();
    } else if (ScreenFlow* flow = _instance->_pScreenFlow()) {
        // Already up: the callback joins the running flow's end, and no second overlay is opened.
        flow->_pOnEnd.Subscribe(std::move(onClosed));
    } else {
        ShowPopupOverlay(_instance, {}, std::move(onClosed));
    }
}

void ScreenLayer_NoInternet::OnDeviceBackButtonPressed(bool& isHandled) {
    if (!isHandled) {
        EndFlow();
    }
}
