#pragma once

/// Stands in for the studio's native Android class. A desktop needs no permissions, so it grants them all; it has no
/// settings app, so it reports that none was launched; and no link ever opens the game.
class AndroidStandIn {
public:
    static void Install();
};
