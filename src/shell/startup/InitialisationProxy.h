#pragma once

#include "shell/startup/InitialisationObject.h"

/// Runs another component as a start-up job, for those that cannot derive from `InitialisationObject`.
class InitialisationProxy : public InitialisationObject {
    ENGINE_TYPE(InitialisationProxy, InitialisationObject)

public:
    /// What a component implements to be run by a proxy.
    using ITarget = IInitialisationTarget;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void startInitialising() override;
    InitialisationState updateInitialisation() override;

    Ref<Component> _targetScript;
    Ref<ITarget> _target;
};
