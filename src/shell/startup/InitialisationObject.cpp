#include "shell/startup/InitialisationObject.h"

ENGINE_DESCRIBE(InitialisationObject, type) {
    type.Field("_initDepends", &InitialisationObject::_initDepends);
}

bool InitialisationObject::Start() {
    startInitialising();
    return _currentState != InitialisationState::WAITING_TO_START;
}

void InitialisationObject::Update() {
    _currentState = updateInitialisation();
}

// TODO: join the facade's queue in place of starting at once, and leave it when destroyed.
void InitialisationObject::OnCreate() {
    Start();
}

void InitialisationObject::OnDestroy() {}
