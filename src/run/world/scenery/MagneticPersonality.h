#pragma once

#include "engine/Engine.h"

namespace engine {
class Mesh;
}

/// A beam between two points that shrinks towards its end while it widens and fades.
class MagneticPersonality : public Component {
    ENGINE_TYPE(MagneticPersonality, Component)

public:
    void Activate(Vector3 start, Vector3 end);

private:
    void OnCreate() override;
    void OnFrame() override;
    void Shape(float faded);
    void SetAlpha(float alpha);

    Ref<SceneObject> _baseObject;

    Ref<Mesh> _mesh;
    float _life = 0;
    Vector3 _position;
    float _length = 0;
};
