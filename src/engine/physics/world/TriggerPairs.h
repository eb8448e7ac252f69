#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Lifecycle.h"

#include <map>

namespace engine {

class BulletWorld;

/// Remembers which triggers overlap which colliders, and tells their objects what each step has changed.
class TriggerPairs {
public:
    /// Ends a collider's overlaps without a word.
    void Forget(const Collider& collider);
    /// Exits come first; otherwise pairs go in the order in which their colliders were made.
    void Update(BulletWorld& world);

private:
    /// The instance ids of a pair, the lower first.
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    using Pairs = std::map<Key, std::pair<Ref<Collider>, Ref<Collider>>>;

    static Pairs FindOverlaps(BulletWorld& world);
    static void Send(const Pairs::mapped_type& pair, Lifecycle::eTrigger trigger);

    Pairs _known;
    /// Found in this step, and not yet told.
    Pairs _pending;
};

} // namespace engine
