#pragma once

#include "engine/Engine.h"

namespace BraskoActor {

class BrainActorBase;

/// Follows one order to walk somewhere, and notices when the actor stops short.
class MoveOrder {
public:
    enum class eProgress { UNDER_WAY, STALLED, ARRIVED };

    void Issue(BrainActorBase& brain, Vector3 destination);
    eProgress Check(const BrainActorBase& brain);

private:
    bool _hasMoved = false;
};

} // namespace BraskoActor
