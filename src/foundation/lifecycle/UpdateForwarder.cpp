/*
 * Relays the engine's frame event to a callback held by the component.
 */
#include "foundation/lifecycle/UpdateForwarder.h"

ENGINE_DESCRIBE(UpdateForwarder, type) {}

void UpdateForwarder::OnCreate() {
    Owner().KeepAcrossScenes();
}

void UpdateForwarder::OnFrame() {
    OnUpdateFunction();
}
