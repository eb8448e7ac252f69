#pragma once

#include "ui/screens/ScreenBase.h"

/// Tells the player that there is no connection.
class ScreenLayer_NoInternet : public ScreenBase {
    ENGINE_TYPE(ScreenLayer_NoInternet, ScreenBase)

public:
    static Ref<ScreenLayer_NoInternet> _pInstance() { return _instance; }

    /// Shows the notice unless it is up already. `onClosed` runs when it has gone, or at once when there is none.
    static void Show(Callback<> onClosed = {});
    void OnButtonPressed() { EndFlow(); }

private:
    void OnCreate() override;
    void OnDeviceBackButtonPressed(bool& isHandled) override;

    static inline Ref<ScreenLayer_NoInternet> _instance;
};
