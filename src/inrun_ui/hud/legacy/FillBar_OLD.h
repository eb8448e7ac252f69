#pragma once

#include "engine/Engine.h"

namespace engine {
class Image;
}

/// A bar that shows an amount by its width.
class FillBar_OLD : public Component {
    ENGINE_TYPE(FillBar_OLD, Component)

public:
    /// From 0 to 1.
    void SetFill(float amount);

private:
    Ref<Image> _fillImage;
    float _minWidth = 0;
    float _maxWidth = 0;
};
