#pragma once

#include "engine/core/Lasting.h"
#include "engine/physics/world/BodySet.h"
#include "engine/physics/world/BulletWorld.h"
#include "engine/physics/world/ColliderSet.h"
#include "engine/physics/world/TriggerPairs.h"

namespace engine {

/// All that stands behind `Physics` and its components.
struct PhysicsWorld {
    static PhysicsWorld& Get() { return Lasting<PhysicsWorld>(); }

    BulletWorld bullet;
    ColliderSet colliders{bullet};
    BodySet bodies{bullet};
    TriggerPairs triggers;
};

} // namespace engine
