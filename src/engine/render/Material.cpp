/*
 * Describes a material's fields for reflection, works out its emission for a given night factor,
 * and supplies one shared default.
 */
#include "engine/render/Material.h"

#include "engine/core/Lasting.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Texture.h"

namespace engine {

ENGINE_DESCRIBE(Material, type) {
    type.Field("color", &Material::color)
        .Field("texture", &Material::texture)
        .Field("emission", &Material::emission)
        .Field("emissionTexture", &Material::emissionTexture)
        .Field("glowsOnlyAtNight", &Material::glowsOnlyAtNight)
        .Field("blend", &Material::blend)
        .Field("lit", &Material::lit)
        .Field("twoSided", &Material::twoSided)
        .Field("fog", &Material::fog)
        .Field("rim", &Material::rim);
}

Vector3 Material::EmissionAt(float night) const {
    // With `glowsOnlyAtNight`, a night factor of 0.25 leaves a quarter of the emission and 0
    // leaves none.
    return emission.ToVector() * (glowsOnlyAtNight ? night : 1.0f);
}

const Material& Material::Default() {
    return Lasting<Material>();
}

} // namespace engine
