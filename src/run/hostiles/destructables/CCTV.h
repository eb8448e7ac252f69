#pragma once

#include "run/hostiles/destructables/Destructable.h"

namespace engine {
class Renderer;
}

/// A security camera that sweeps from side to side.
class CCTV : public Destructable {
    ENGINE_TYPE(CCTV, Destructable)

public:
    void Spawn(Vector3 position, Quaternion rotation, int targetPriority) override;

private:
    void OnFrame() override;
    void OnDestroyed() override;

    Ref<Transform> _pivot;
    float _pivotSpeed = 0;
    float _pivotAngle = 0;
    Ref<Renderer> _viewCone;
};
