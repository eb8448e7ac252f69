#pragma once

namespace BraskoActor {

/// A brain's behaviour stacks. As an argument, NUM_BTYPE means all of them or none, as each operation says.
enum class eBType { MOVE, ATTACK, MISC, ROOT, NUM_BTYPE };

/// Whose side an actor is on.
enum class eAllegiance { PLAYER, ENEMY, NEUTRAL };

/// The kinds of behaviour. Blueprints name them, so their spelling is fixed.
enum class eBehaviourCore {
    NONE,
    USE_DEFAULT,
    NO_CHANGE,
    ATTACK_RANGED_CORE,
    MOVE_WITHIN_RANGE,
    MOVE_TO_TARGET,
    ATTACK_MELEE_CORE,
    MOVE_TO_POSIITON,
    VCS_AT_NODE_DEFAULT,
    VCS_TRAVERS_LINK_DEFAULT,
    VCS_TRAVERS_LINK_WAIT_ON_THREAT,
    RETURN_HOME,
    NUM_BEHAVIOURS
};

} // namespace BraskoActor
