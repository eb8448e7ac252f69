#pragma once

#include "engine/Engine.h"

/// A parachute that swells from a point on the heroine, flutters, and shrinks away again.
class ParachuteController : public Component {
    ENGINE_TYPE(ParachuteController, Component)

public:
    void Deploy() { _deploy = true; }
    void Retract() { _deploy = false; }
    bool _pDeployed() const { return _deploy; }

private:
    void OnCreate() override;
    void OnLateFrame() override;

    Ref<SceneObject> _visualObject;
    Ref<Transform> _connectionTransform;
    float _deploymentProgress = 0;
    bool _deploy = false;
};
