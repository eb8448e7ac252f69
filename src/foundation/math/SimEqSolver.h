#pragma once

#include <optional>
#include <vector>

namespace MathHelper {

/// Solves simultaneous linear equations by Gaussian elimination with complete pivoting.
class SimEqSolver {
public:
    /// One row for each equation: the coefficients of the unknowns, then the right-hand side.
    using Equations = std::vector<std::vector<float>>;

    /// The unknowns; none when the system is singular.
    std::optional<std::vector<float>> Solve(const Equations& equations);

private:
    /// The largest coefficient left, and where it stands.
    struct Pivot {
        int row = -1;
        int column = -1;
        float value = 0;
    };

    void Initialise(const Equations& equations);
    Pivot FindPivot(int start);
    void Eliminate(int position);
    void SubstituteBack();
    /// Columns are swapped through a map, which also tells which unknown each stands for.
    float& At(int row, int column) { return _rows[row].at(_columnMap[column]); }

    Equations _rows;
    std::vector<int> _columnMap;
    int _unknownCount = 0;
};

} // namespace MathHelper
