/*
 * Makes the first component the shared instance; a later one destroys its whole owner object.
 */
#include "devtools/debug_menu/DebugMenu.h"

ENGINE_DESCRIBE(DebugMenu, type) {
    type.Method("CameraMode", &DebugMenu::CameraMode);
}

void DebugMenu::OnCreate() {
    if (_instance) {
        Destroy(&Owner());
    } else {
        _instance = this;
    }
}
