#pragma once

#include "engine/math/Color.h"
#include "engine/resources/Asset.h"

namespace engine {

class Texture;

/// How a surface looks: `color` x vertex colour x `texture`, lit or not, plus `emission` x `emissionTexture`.
class Material final : public Record {
    ENGINE_TYPE(Material, Record)

public:
    enum class eBlend { OPAQUE, CUTOUT, ALPHA, ADDITIVE };

    /// Lit vertex colours, for whatever has no material.
    static const Material& Default();

    bool IsTransparent() const { return blend == eBlend::ALPHA || blend == eBlend::ADDITIVE; }
    /// The light that it gives off under an atmosphere with that night factor.
    Vector3 EmissionAt(float night) const;
    /// Whether its `emissionTexture` is drawn from under an atmosphere with that night factor.
    bool ShowsGlowAt(float night) const { return emissionTexture && EmissionAt(night) != Vector3(0); }

    Color color = Colors::WHITE;
    Ref<Texture> texture;
    Color emission = Colors::BLACK;
    Ref<Texture> emissionTexture;
    /// Scales the emission by the atmosphere's night factor.
    bool glowsOnlyAtNight = false;
    eBlend blend = eBlend::OPAQUE;
    bool lit = true;
    bool twoSided = false;
    bool fog = true;
    /// The strength of the light along its outline.
    float rim = 0;
};

} // namespace engine
