/*
 * Works out how many columns and rows the members fill, and puts them in equal cells. The
 * preferred size and the placing both start from the same counts, so they agree on the grid.
 */
#include "engine/canvas/layout/GridLayout.h"

#include "engine/reflect/Describe.h"

namespace engine {
namespace {

/// Lets cells fit a width that was made to their measure, despite rounding.
constexpr float TOLERANCE = 0.01f;

// Rounds up: 7 members by 3 give 9 / 3 = 3. `by` must be above 0.
int DivideUp(int count, int by) {
    return (count + by - 1) / by;
}

} // namespace

ENGINE_DESCRIBE(GridLayout, type) {
    type.Field("cellSize", &GridLayout::_cellSize)
        .Field("spacing", &GridLayout::_spacing)
        .Field("columns", &GridLayout::_columns)
        .Field("rows", &GridLayout::_rows);
}

Vector2Int GridLayout::CellCounts(int memberCount) const {
    if (FillsColumnsFirst()) {
        return {DivideUp(memberCount, _rows), std::min(_rows, memberCount)};
    }
    // The last cell needs no gap after it, so one is added to the width: 320 with cells of 100 and
    // gaps of 10 gives 330 / 110 = 3 columns.
    const float fitting = (InnerSize().x + _spacing.x + TOLERANCE) / (_cellSize.x + _spacing.x);
    // At least 1 even without members, because the next line divides by it.
    const int columns = std::max(std::min(_columns > 0 ? _columns : Math::FloorToInt(fitting), memberCount), 1);
    return {columns, DivideUp(memberCount, columns)};
}

Vector2 GridLayout::ContentSize() const {
    const Vector2 counts = CellCounts(static_cast<int>(Members().size()));
    // With no rows, the height would otherwise be minus one gap.
    return glm::max(counts * (_cellSize + _spacing) - _spacing, 0.0f);
}

void GridLayout::Arrange() {
    const std::vector<Member> members = Members();
    const int count = static_cast<int>(members.size());
    const Vector2Int counts = CellCounts(count);
    const Vector2 step = _cellSize + _spacing;
    const Vector2 start = AlignedStart(Vector2(counts) * step - _spacing);
    for (int i = 0; i < count; ++i) {
        const Vector2 cell =
            FillsColumnsFirst() ? Vector2(i / counts.y, i % counts.y) : Vector2(i % counts.x, i / counts.x);
        PlaceMember(*members[i].rect, start + cell * step, _cellSize);
    }
}

} // namespace engine
