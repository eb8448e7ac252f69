#pragma once

#include "actors/brain/BehaveBase.h"
#include <map>

namespace BraskoActor {

/// Owns every behaviour and lends them to brains, so that pushing one makes no object once its kind has been used.
class BehavePool {
public:
    static BehavePool& _pInstance() { return Lasting<BehavePool>(); }

    /// A free instance, or else one that the brain creates; null when it cannot.
    BehaveBase* GetBehaviour(eBehaviourCore kind, BrainActorBase& ownerBrain);
    void FreeBehaviour(eBehaviourCore kind, int idBehave);
    /// Whether a free instance is waiting.
    bool FindExistingBehaviour(eBehaviourCore kind) const;
    /// Destroys every instance, so no brain may still hold one.
    void ClearBehavePool() { _slots.clear(); }

private:
    /// One instance, and whether it is lent out.
    struct BehaveData {
        bool inUse = false;
        std::unique_ptr<BehaveBase> instance;
    };

    std::map<eBehaviourCore, std::vector<BehaveData>> _slots;
};

} // namespace BraskoActor
