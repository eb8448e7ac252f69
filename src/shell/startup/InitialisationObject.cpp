/*
 * Ties the life of a component to the start-up queue: it joins on creation and leaves on
 * destruction. In between, the manager's `Start` and `Update` calls are passed to the hooks of the
 * derived class, and `_currentState` carries the answer back.
 */
#include "shell/startup/InitialisationObject.h"

#include "shell/startup/InitialisationFacade.h"

#include <algorithm>

ENGINE_DESCRIBE(InitialisationObject, type) {
    type.Field("_initDepends", &InitialisationObject::_initDepends);
}

void InitialisationObject::AddInitialisationDependency(InitialisationObject* dependency) {
    if (_pIsFinished()) {
        Log::Warning("[InitialisationObject] Adding dependency: New dependency will have no effect because "
                     "initialisaion has already finished");
    }
    DependOn(dependency);
}

// The facade calls this directly for its number order, so those links are added without the
// warning above.
void InitialisationObject::DependOn(InitialisationObject* dependency) {
    if (std::find(_initDepends.begin(), _initDepends.end(), dependency) == _initDepends.end()) {
        _initDepends.emplace_back(dependency);
    }
}

bool InitialisationObject::Start() {
    startInitialising();
    // `FINISHED` counts as started too, so a job that works at once is not asked again.
    return _currentState != InitialisationState::WAITING_TO_START;
}

void InitialisationObject::Update() {
    _currentState = updateInitialisation();
}

void InitialisationObject::OnCreate() {
    if (const Ref<InitialisationFacade> facade = InitialisationFacade::_pInstance()) {
        facade->addToQueue(this);
    }
    _currentState = InitialisationState::WAITING_TO_START;
}

void InitialisationObject::OnDestroy() {
    _currentState = InitialisationState::FINISHED;
    if (InitialisationFacade::_pExists()) {
        InitialisationFacade::_pInstance()->removeFromQueue(this);
    }
}
