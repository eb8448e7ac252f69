#pragma once

#include "foundation/pools/OnDemandPrefabPool.h"

namespace BraskoEngine {

/// A pool that takes all its copies back at the end of every frame, so that each shows for one frame.
template <class PoolType, class PrefabType>
class DebugRenderPrefabPool : public OnDemandPrefabPool<PoolType, PrefabType> {
protected:
    void OnEnable() override { _recycling = this->StartRoutine(RecycleEveryFrame()); }
    void OnDisable() override { _recycling.Stop(); }

private:
    Routine RecycleEveryFrame() {
        while (true) {
            co_await EndOfFrame();
            this->DestroyAllInstances();
        }
    }

    RoutineHandle _recycling;
};

} // namespace BraskoEngine
