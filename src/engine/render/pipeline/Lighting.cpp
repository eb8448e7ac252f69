/*
 * Picks the lights that matter to one camera and hands them to the shaders with the sky, ambient
 * light and fog. The constructor filters and ranks the lights, and the strongest becomes the sun,
 * whose shadow strength is kept. The `Apply` methods then copy the stored values into uniforms,
 * with colours squared for lighting but left as they are for the sky. The atmosphere is held by
 * pointer and must outlive this object.
 */
#include "engine/render/pipeline/Lighting.h"

#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace engine {
namespace {

// Keeps a ramp whose ends meet, or are swapped, from dividing by zero or turning negative.
constexpr float SHORTEST_RAMP = 1e-3f;

/// The shader adds lights up as squares.
Vector3 Energy(Color color) {
    // Squares each part, so 0.5 becomes 0.25; the shader takes the root of the sum.
    return color.ToVector() * color.ToVector();
}

Vector3 Energy(const Light& light) {
    return Energy(light.color) * std::max(light.intensity, 0.0f);
}

/// The start of a ramp, and how fast it rises to 1.
Vector2 Ramp(float start, float end) {
    // A ramp from 10 to 60 gives (10, 0.02), so at 35 the shader gets (35 - 10) * 0.02 = 0.5.
    return {start, 1 / std::max(end - start, SHORTEST_RAMP)};
}

} // namespace

Lighting::Lighting(const Camera& camera) : _atmosphere(&Atmosphere::For(camera)) {
    std::vector<Ref<Light>> lights = Light::Running();
    std::erase_if(lights, [&](const Light* light) { return !camera.GetLayers().Contains(light->Owner().Layer()); });
    // Brightest first. The sort is stable, so equal lights keep their order and the sun doesn't
    // jump between them. Lights past `MOST_LIGHTS` are dropped.
    std::ranges::stable_sort(lights, std::greater(), [](const Light* light) { return glm::length(Energy(*light)); });
    for (std::size_t i = 0; i < std::min(lights.size(), MOST_LIGHTS); ++i) {
        _towardsLights[i] = -lights[i]->GetTransform().Forward();
        _lightColors[i] = Energy(*lights[i]);
    }
    if (!lights.empty()) {
        _shadowStrength = Math::Clamp01(lights.front()->shadowStrength);
    }
}

void Lighting::ApplySky(const ShaderProgram& program) const {
    program.Set("uSkyHorizon", Vector3(_atmosphere->skyHorizon.ToVector()));
    program.Set("uSkyTop", Vector3(_atmosphere->skyTop.ToVector()));
    // Angles become sines because the shader compares them with the height of a unit direction.
    // From 0 to 30 degrees the ramp is (0, 2).
    program.Set("uSkyRamp", Ramp(std::sin(_atmosphere->skyBase * Math::DEG_TO_RAD),
                                 std::sin(_atmosphere->skyHeight * Math::DEG_TO_RAD)));
}

void Lighting::ApplyAll(const ShaderProgram& program) const {
    ApplySky(program);
    program.Set("uTowardsLight", _towardsLights);
    program.Set("uLightColor", _lightColors);
    program.Set("uAmbientSky", Energy(_atmosphere->ambientSky));
    program.Set("uAmbientGround", Energy(_atmosphere->ambientGround));
    program.Set("uFog", Vector3(Ramp(_atmosphere->fogStart, _atmosphere->fogEnd), _atmosphere->fogAmount));
}

} // namespace engine
