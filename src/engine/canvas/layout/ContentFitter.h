#pragma once

#include "engine/canvas/layout/LayoutController.h"

namespace engine {

/// Gives its rectangle the size that the label or layout group on the same object prefers.
class ContentFitter : public LayoutController {
    ENGINE_TYPE(ContentFitter, LayoutController)

public:
    bool Fits(eAxis axis) const { return axis == eAxis::HORIZONTAL ? _fitsWidth : _fitsHeight; }

private:
    bool Fit() override;

    bool _fitsWidth = false;
    bool _fitsHeight = false;
    Vector2 _maxSize{Math::LARGEST};
};

} // namespace engine
