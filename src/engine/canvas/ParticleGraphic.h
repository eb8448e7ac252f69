#pragma once

#include "engine/canvas/Graphic.h"

namespace engine {

/// Draws the `ParticleSystem` of its object in its place in the canvas, and hides it from the cameras. A system that
/// simulates locally counts its sizes and speeds in canvas units.
class ParticleGraphic : public Graphic {
    ENGINE_TYPE(ParticleGraphic, Graphic)

public:
    ParticleGraphic() : Graphic(false) {}

    void Paint(Painter& painter) const override;

private:
    void OnCreate() override;
};

} // namespace engine
