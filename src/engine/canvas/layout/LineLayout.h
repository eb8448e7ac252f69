#pragma once

#include "engine/canvas/layout/LayoutGroup.h"

namespace engine {

/// Puts children one after another. They keep their sizes, unless they are told to stretch or to share the room.
class LineLayout : public LayoutGroup {
    ENGINE_TYPE(LineLayout, LayoutGroup)

public:
    eAxis Axis() const { return static_cast<eAxis>(_along); }
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }

protected:
    explicit LineLayout(eAxis axis) : LayoutGroup(Vector2(0.5f)), _along(static_cast<int>(axis)) {}

private:
    Vector2 ContentSize() const override;
    void Arrange() override;
    float FlexOf(const Member& member) const;

    int _along;
    float _spacing = 0;
    bool _stretchesAcross = false;
    bool _sharesEqually = false;
};

/// A row, from left to right.
class HorizontalLayout : public LineLayout {
    ENGINE_TYPE(HorizontalLayout, LineLayout)

public:
    HorizontalLayout() : LineLayout(eAxis::HORIZONTAL) {}
};

/// A column, from top to bottom.
class VerticalLayout : public LineLayout {
    ENGINE_TYPE(VerticalLayout, LineLayout)

public:
    VerticalLayout() : LineLayout(eAxis::VERTICAL) {}
};

} // namespace engine
