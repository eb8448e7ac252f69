#pragma once

#include "ui/screens/ScreenBase.h"

/// Covers the menus while a tutorial stage runs. The back key lets the stage go on.
class ScreenLayer_FTUE : public ScreenBase {
    ENGINE_TYPE(ScreenLayer_FTUE, ScreenBase)

public:
    static Ref<ScreenLayer_FTUE> _pInstance() { return _instance; }

private:
    void OnCreate() override;
    void OnDeviceBackButtonPressed(bool& isHandled) override;

    static inline Ref<ScreenLayer_FTUE> _instance;

    Ref<SceneObject> _ftueBG;
};
