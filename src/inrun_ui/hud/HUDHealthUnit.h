#pragma once

#include "engine/Engine.h"
#include "engine/math/Curve.h"

namespace engine {
class Image;
}

/// One segment of the arc of health around the reticle.
class HUDHealthUnit : public Component {
    ENGINE_TYPE(HUDHealthUnit, Component)

public:
    enum class eState { INACTIVE, ACTIVE, DEACTIVATING };

    /// `fill` is its share of a full circle.
    void Activate(float angle, float fill, Color color);
    void Deactivate(bool instant);
    void SetColor(Color color);

private:
    void OnFrame() override;

    Ref<Image> _radialFill;
    Ref<Image> _radialGlow;
    Curve _deactivateAlpha;
    Curve _deactivateScale;
    float _deactivateDuration = 0;

    eState _state = eState::INACTIVE;
    float _deactivateTimer = 0;
};
