#pragma once

/// Something for the heroine to collect.
// TODO: the rest of the class.
class LevelPickUp {
public:
    enum class eType {
        NONE = -1,
        GEM,
        GADGET,
        TOKEN,
        MAGNET,
        DOUBLE_SCORE,
        ARMOUR,
        HELICOPTER,
        RED_BINDER,
        EXPLOSIVE,
        PACKAGE,
        MAX
    };
};
