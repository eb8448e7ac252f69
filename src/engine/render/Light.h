#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

/// A distant light that shines along its object's +z, for the cameras that show its object's layer.
/// The brightest of a camera's lights is its sun, which alone casts shadows; two more can fill in.
class Light final : public Component {
    ENGINE_TYPE(Light, Component)

public:
    Color color = Color::FromBytes(240, 224, 196);
    float intensity = 1.15f;
    /// How much of this light a shadow takes away; 0 casts none.
    float shadowStrength = 1;

    static const std::vector<Ref<Light>>& Running();

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
