/*
 * Stands in the queue for a target component, passing the manager's calls on to it and copying its
 * state back. The target must implement `ITarget`, which is checked on creation.
 */
#include "shell/startup/InitialisationProxy.h"

ENGINE_DESCRIBE(InitialisationProxy, type) {
    type.Field("_targetScript", &InitialisationProxy::_targetScript);
}

void InitialisationProxy::OnCreate() {
    if (_targetScript) {
        _target = _targetScript.As<ITarget>();
        if (!_target) {
            Log::Error("[InitialisationProxy] Target script '{} ({})' does not implement ITarget interface",
                       _targetScript->Name(), _targetScript->GetType().Name());
            // Leaving before the base call keeps the proxy out of the queue, where it would
            // otherwise hold up the jobs after it.
            return;
        }
        _target->_pInitialisationState(InitialisationState::WAITING_TO_START);
    }
    InitialisationObject::OnCreate();
}

void InitialisationProxy::OnDestroy() {
    if (_target) {
        _target->_pInitialisationState(InitialisationState::FINISHED);
    }
    InitialisationObject::OnDestroy();
}

void InitialisationProxy::startInitialising() {
    if (_target) {
        _target->OnStartInitialising();
        // The target must have moved on from `WAITING_TO_START` by now, or it is started again in
        // the next pass.
        _currentState = _target->_pInitialisationState();
    }
}

InitialisationState InitialisationProxy::updateInitialisation() {
    if (_target) {
        _currentState = _target->OnUpdateInitialising();
    }
    return _currentState;
}
