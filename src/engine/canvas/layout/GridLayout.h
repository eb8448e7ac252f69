#pragma once

#include "engine/canvas/layout/LayoutGroup.h"

namespace engine {

/// Puts children in equal cells, row by row; column by column when only the number of rows is fixed.
class GridLayout : public LayoutGroup {
    ENGINE_TYPE(GridLayout, LayoutGroup)

public:
    GridLayout() : LayoutGroup({0, 1}) {}

    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size) { _cellSize = size; }
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing) { _spacing = spacing; }
    /// 0 means as many as fit.
    void SetColumns(int columns) { _columns = columns; }

private:
    Vector2 ContentSize() const override;
    void Arrange() override;
    bool FillsColumnsFirst() const { return _columns <= 0 && _rows > 0; }
    Vector2Int CellCounts(int memberCount) const;

    Vector2 _cellSize{100};
    Vector2 _spacing{0};
    int _columns = 0;
    int _rows = 0;
};

} // namespace engine
