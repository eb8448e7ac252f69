#pragma once

#include "engine/Engine.h"
#include "engine/math/Curve.h"

namespace engine {
class Image;
} // namespace engine

/// A notification pip that throbs and sends out a ring, in step with all others.
class MainMenu_FlashyPip : public Component {
    ENGINE_TYPE(MainMenu_FlashyPip, Component)

    void OnFirstFrame() override;
    void OnFrame() override;

    bool _isForceToCenter = true;
    float _animationPeriod = 1;
    Ref<Image> _outerImage;
    Ref<Image> _innerImage;
    Curve _animOuterScale;
    Curve _animOuterAlpha;
    Curve _animInnerScale;
    Curve _animInnerAlpha;
};
