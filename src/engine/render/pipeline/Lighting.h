#pragma once

#include "engine/math/Math.h"

#include <array>

namespace engine {

class Atmosphere;
class Camera;
class ShaderProgram;

/// The lights and the atmosphere that one camera sees its world in.
class Lighting {
public:
    explicit Lighting(const Camera& camera);

    const Atmosphere& GetAtmosphere() const { return *_atmosphere; }
    Vector3 SunDirection() const { return -_towardsLights.front(); }
    /// 0 without a sun.
    float ShadowStrength() const { return _shadowStrength; }

    /// These set the uniforms of the program in use.
    void ApplySky(const ShaderProgram& program) const;
    void ApplyAll(const ShaderProgram& program) const;

private:
    static constexpr std::size_t MOST_LIGHTS = 3;

    const Atmosphere* _atmosphere;
    std::array<Vector3, MOST_LIGHTS> _towardsLights;
    std::array<Vector3, MOST_LIGHTS> _lightColors;
    float _shadowStrength = 0;
};

} // namespace engine
