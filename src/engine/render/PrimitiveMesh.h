#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Gives the `MeshRenderer` beside it a unit quad or cube, for content that needs no model. Put it before components
/// that read the mesh when they are created.
class PrimitiveMesh : public Component {
    ENGINE_TYPE(PrimitiveMesh, Component)

public:
    enum class eShape { QUAD, CUBE };

private:
    void OnCreate() override;

    eShape _shape = eShape::QUAD;
};

} // namespace engine
