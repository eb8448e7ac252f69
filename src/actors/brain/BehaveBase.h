#pragma once

#include "actors/brain/BrainEnums.h"
#include "engine/Engine.h"

namespace BraskoActor {

class ActorLogicBase;
class BrainActorBase;

/// Something a brain does. It is either free in the `BehavePool`, or on one stack of one brain, where it runs while it
/// is the top. Instances pass from actor to actor, so `OnShutdown` must forget all about the last one.
class BehaveBase {
public:
    BehaveBase();
    BehaveBase(const BehaveBase&) = delete;
    virtual ~BehaveBase();

    static const std::vector<BehaveBase*>& _pListBehaves();

    virtual eBehaviourCore _pBehaviourType() const = 0;
    virtual bool _pIsVcsBehaviour() const { return false; }
    virtual bool _pShouldPauseOnBuildPointActive() const { return true; }
    virtual bool _pShouldUpdate() const;
    int _pIdBehave() const { return _idBehave; }
    eBType _pBType() const { return _type; }
    void _pBType(eBType type) { _type = type; }
    BrainActorBase* _pOwnerBrain() const { return _ownerBrain; }
    void _pOwnerBrain(BrainActorBase* brain);
    ActorLogicBase* _pOwnerActor() const;
    bool _pHasOwner() const { return _pOwnerActor() != nullptr; }
    eAllegiance _pAllegiance() const;

    /// When it is pushed.
    virtual void InitialiseData() {}
    void Update();
    void FixedUpdate();
    void LateUpdate();
    void Pause();
    void UnPause();
    void Shutdown();
    /// Pops itself, after which it has no owner.
    virtual void Finish();

protected:
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnShutdown() {}
    virtual void OnPause() {}
    virtual void OnUnPause() {}

    void StopMoving() const;
    void FaceTarget() const;

    Vector3 _ourPosCurrent{0};
    Vector3 _ourPosLast{0};
    Vector3 _ourForward{0};
    Ref<BrainActorBase> _ownerBrain;

private:
    bool _paused = false;
    int _idBehave;
    eBType _type = eBType::NUM_BTYPE;
};

} // namespace BraskoActor
