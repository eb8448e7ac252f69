#include "shell/device/SetScreenSleepTimeout.h"

#include "engine/render/Display.h"

ENGINE_DESCRIBE(SetScreenSleepTimeout, type) {
    type.Field("_sleepTimeout", &SetScreenSleepTimeout::_sleepTimeout);
}

void SetScreenSleepTimeout::OnCreate() {
    Display::SetSleepTimeout(static_cast<int>(_sleepTimeout));
}
