/*
 * Solves a square linear system on its own copy of the equations. Each round moves the largest
 * remaining coefficient to the diagonal and clears the column below it; substitution from the last
 * row up then leaves the answers in the right-hand column. Rows are really swapped, columns only
 * in _columnMap.
 */
#include "foundation/math/SimEqSolver.h"

#include <cmath>
#include <numeric>

namespace MathHelper {

std::optional<std::vector<float>> SimEqSolver::Solve(const Equations& equations) {
    Initialise(equations);
    for (int position = 0; position < _unknownCount; ++position) {
        const Pivot pivot = FindPivot(position);
        // Nothing but zeros remains, so the system has no solution or no single one.
        if (pivot.value == 0) {
            return std::nullopt;
        }
        std::swap(_rows[position], _rows[pivot.row]);
        std::swap(_columnMap[position], _columnMap[pivot.column]);
        Eliminate(position);
    }
    SubstituteBack();

    std::vector<float> solution(_unknownCount);
    for (int position = 0; position < _unknownCount; ++position) {
        // The map undoes the column swaps: for x + 2y = 5 and 3x + 4y = 11 the first pivot is 4,
        // so position 0 holds y = 2.
        solution[_columnMap[position]] = At(position, _unknownCount);
    }
    return solution;
}

void SimEqSolver::Initialise(const Equations& equations) {
    _rows = equations;
    _unknownCount = static_cast<int>(equations.size());
    // The extra entry is the right-hand side, which FindPivot does not search, so it keeps its
    // place.
    _columnMap.resize(_unknownCount + 1);
    std::iota(_columnMap.begin(), _columnMap.end(), 0);
}

SimEqSolver::Pivot SimEqSolver::FindPivot(int start) {
    Pivot pivot;
    for (int row = start; row < _unknownCount; ++row) {
        for (int column = start; column < _unknownCount; ++column) {
            if (std::abs(At(row, column)) > std::abs(pivot.value)) {
                pivot = {row, column, At(row, column)};
            }
        }
    }
    return pivot;
}

void SimEqSolver::Eliminate(int position) {
    // A copy is needed, as the loop's first division overwrites this cell with 1.
    const float pivot = At(position, position);
    for (int column = position; column <= _unknownCount; ++column) {
        At(position, column) /= pivot;
    }
    for (int row = position + 1; row < _unknownCount; ++row) {
        const float factor = At(row, position);
        for (int column = position; column <= _unknownCount; ++column) {
            At(row, column) -= factor * At(position, column);
        }
    }
}

void SimEqSolver::SubstituteBack() {
    for (int solved = _unknownCount - 1; solved > 0; --solved) {
        for (int row = 0; row < solved; ++row) {
            At(row, _unknownCount) -= At(row, solved) * At(solved, _unknownCount);
        }
    }
}

} // namespace MathHelper
