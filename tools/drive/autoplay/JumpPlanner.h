#pragma once

#include "run/heroine/MoveSim.h"

class Player;

namespace drive {

/// Finds jumps that keep the heroine alive, by trying them out on the game's own simulation of her path.
class JumpPlanner {
public:
    /// Whether she should jump before the next physics step.
    bool ShouldJump(const Player& player);
    /// Whether she has a jump left that would do no harm.
    bool MayJump(const Player& player);

private:
    /// The steps from now at which she jumps.
    using Plan = std::vector<int>;

    /// How many steps she lives through, up to the horizon.
    int Survival(const Player& player, const Plan& plan);
    /// The longest that she can live when her next jump is at `step`.
    int BestSurvival(const Player& player, int step);

    MoveSim _path;
};

} // namespace drive
