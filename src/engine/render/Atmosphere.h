#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;

/// The sky, ambient light and fog of a world. A camera takes the one on its own object, or else the one enabled last
/// on a layer that it shows, or else the defaults.
class Atmosphere final : public Component {
    ENGINE_TYPE(Atmosphere, Component)

public:
    static const Atmosphere& For(const Camera& camera);

    Color skyTop = Color::FromBytes(109, 183, 232);
    Color skyHorizon = Color::FromBytes(212, 232, 242);
    /// The degrees above the level between which the sky turns from `skyHorizon` to `skyTop`.
    float skyBase = -2;
    float skyHeight = 9;
    /// The light on surfaces that face up, and on those that face down.
    Color ambientSky = Color::FromBytes(166, 182, 212);
    Color ambientGround = Color::FromBytes(132, 124, 136);
    /// Between these distances things fade into the sky behind them, up to `fogAmount`.
    float fogStart = 34;
    float fogEnd = 175;
    float fogAmount = 0.9f;
    /// From 0 by day to 1 at night, when windows and lamps glow.
    float night = 0;
    Color rimColor = Color::FromBytes(214, 232, 255);

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
