/*
 * Holds an actor's living state and gives other components and the perception code one place to
 * query it. Motion figures come from a tracker that is fed with `_pPosition()`, while aiming falls
 * back from special markers to the actor's own transform. Enabling the component initialises the
 * actor, and `IsRunning()` joins a subclass's consent with the actor being alive. Many accessors
 * are virtual, so when a subclass replaces one, the inline code that reads through it follows.
 */
#pragma once

#include "actors/brain/BrainEnums.h"
#include "actors/core/MotionTracker.h"

namespace DataBlueprints {
class DataBlueprint;
}

namespace BraskoActor {

class ActorDataBase;
class ActorMessagesBase;
class ActorVisualBase;
class BrainActorBase;
class MovementSystemBase;
class SquadBase;

/// An actor's life, health, squad and brain. It comes last among the actor's components, after data, visual and
/// messages, any of which may be missing. A subclass turns the brain's destinations into motion.
class ActorLogicBase : public Component {
    ENGINE_TYPE(ActorLogicBase, Component)

public:
    static constexpr const char* BPPARAM_BRAIN_BLUEPRINT = "BrainBlueprint";
    static constexpr const char* BPPARAM_BRAIN_CLASSNAME = "BrainClassName";

    // Constructor and destructor are defined out of line because `_brain` is a `unique_ptr` to a
    // type that is only forward-declared here, and destroying it needs the complete type.
    ActorLogicBase();
    ~ActorLogicBase() override;

    int _pIdActor() const;
    // Two conditions must hold: an actor whose scene object is inactive counts as dead even while
    // `_alive` is still true.
    virtual bool _pIsAlive() const { return _alive && Owner().IsActiveInHierarchy(); }
    virtual void _pIsAlive(bool alive);
    virtual bool _pIsDead() const { return !_pIsAlive(); }
    bool _pIsInUse() const { return _inUse; }
    void _pIsInUse(bool inUse);
    float _pTimeAlive() const { return _timeAlive; }
    virtual bool _pIsPlayer() const { return _isPlayer; }
    virtual void _pIsPlayer(bool isPlayer) { _isPlayer = isPlayer; }
    bool _pIsChild() const { return _isChildActor; }
    bool _pHasChildrenActors() const { return !_childrenActors.empty(); }
    bool _pIsLocalActor() const { return true; }
    bool _pIsOnHostMachine() const { return true; }
    bool _pIsInCameraViewPart() const;
    bool _pIsInCameraViewFull() const;

    virtual float _pHealth() const { return _healthCurrent; }
    // Clamps to the range from 0 to the maximum: with a maximum of 100, 120 is stored as 100 and
    // -5 as 0. Reaching 0 here only stores the number; it neither clears `_alive` nor calls
    // `OnDeath`.
    virtual void _pHealth(float health) { _healthCurrent = Math::Clamp(health, 0, _pHealthMax()); }
    virtual float _pHealthMax() const;
    // A maximum of 0 yields 0 rather than a division by zero; 30 out of 120 gives 0.25.
    float _pHealthNormalised() const { return _pHealthMax() != 0 ? _pHealth() / _pHealthMax() : 0; }

    virtual bool _pIsMoving() const { return _motion._pIsMoving(); }
    // An exact comparison with the last recorded position, so the slightest shift counts, whereas
    // `_pIsMoving` judges the measured velocity with a tolerance.
    virtual bool _pHasMovedThisFrame() const { return _pPosition() != _motion._pLastPos(); }
    virtual float _pSpeed() const { return _motion._pSpeed(); }
    virtual Vector3 _pVelocity() const { return _motion._pVelocity(); }
    // Velocity is measured from this accessor, so an override also changes speed and `_pIsMoving`.
    virtual Vector3 _pPosition() const { return GetTransform().Position(); }
    virtual void _pPosition(Vector3 value) { GetTransform().SetPosition(value); }
    virtual Vector3 _pForward() const { return GetTransform().Forward(); }
    virtual void _pForward(Vector3 value) { GetTransform().SetForward(value); }
    virtual Vector3 _pRight() const { return GetTransform().Right(); }
    virtual void _pRight(Vector3 value) { GetTransform().SetRight(value); }
    virtual Vector3 _pUp() const { return GetTransform().Up(); }
    virtual void _pUp(Vector3 value) { GetTransform().SetUp(value); }
    virtual Vector3 _pPositionLocal() const { return GetTransform().LocalPosition(); }
    virtual void _pPositionLocal(Vector3 value) { GetTransform().SetLocalPosition(value); }
    virtual Quaternion _pRotation() const { return GetTransform().Rotation(); }
    virtual void _pRotation(Quaternion value) { GetTransform().SetRotation(value); }
    virtual Quaternion _pRotationLocal() const { return GetTransform().LocalRotation(); }
    virtual void _pRotationLocal(Quaternion value) { GetTransform().SetLocalRotation(value); }

    /// Where others aim.
    Transform& _pTargetTrans() const { return _targetMarker ? *_targetMarker : GetTransform(); }
    Vector3 _pTargetPos() const { return _pTargetTrans().Position(); }
    Quaternion _pTargetRot() const { return _pTargetTrans().Rotation(); }
    // Falls back in two steps: the look origin, then the target marker, then the actor's own
    // transform.
    virtual Vector3 _pLookOrigin() const { return _lookOrigin ? _lookOrigin->Position() : _pTargetPos(); }
    // False unless a subclass says otherwise, and perception treats an untargetable actor as not
    // hostile, so such an actor is never picked up as a target.
    virtual bool _pIsTargetable() const { return false; }
    virtual bool _pIsAttacking() const;
    virtual eAllegiance _pAllegiance() const;
    bool _pHasTarget() const;
    bool _pHasTargetValid() const;

    Ref<SquadBase> _pSquad() const { return _squad; }
    /// Leaves the former squad.
    void _pSquad(SquadBase* squad);
    bool _pIsMemberOfSquad() const { return _squad.Get() != nullptr; }
    // A borrowed pointer, null until a brain exists; this object keeps ownership.
    BrainActorBase* _pBrain() const { return _brain.get(); }
    MovementSystemBase* _pMovementSystem() const;
    Ref<ActorMessagesBase> _pActorMessages() const { return _actorMsgs; }
    void _pDataBlueprint(const DataBlueprints::DataBlueprint* blueprint);

    /// Does nothing when there is one already.
    void CreateBrain();
    virtual void InitialiseActor();
    virtual void TakeDamage(float amount, Vector3 pos, Vector3 normal, int damagerActorId, bool quiet, int damageType);
    /// The scene object stays.
    virtual void OnDeath(bool quiet, int damageType, int killerId);
    /// Takes the actor and its children out of use, and disposes of their objects.
    void ReturnActor();
    virtual void RegisterChildActor(ActorLogicBase* child);
    virtual void Teleport(Vector3 position, Vector3 direction);
    virtual void StopAllMovement();
    /// Whether the actor accepts the order.
    virtual bool OnBrainGivenDestination(Vector3 /*position*/, float /*speedNorm*/) { return true; }

protected:
    void OnCreate() override;
    // Runs at every enabling, not just the first, so initialisation has to cope with being
    // repeated.
    void OnEnable() override { InitialiseActor(); }
    void OnDestroy() override;
    void OnFrame() override;
    void OnStep() override;
    void OnLateFrame() override;
    virtual bool _pShouldUpdateLogic() const { return true; }
    virtual void DisposeOfActorObject();
    virtual void NotifySpawnControllerOfDeathOrDespawn() {}
    // Must run before the tracker records the new position, or the difference it divides by the
    // frame time would be zero.
    virtual void FindReferenceVelocityAndSpeed() { _motion.Measure(_pPosition()); }
    virtual void CreateBrainForActorTypeClass();

    // Perception skips actors with this set when it searches for new targets.
    bool _isChildActor = false;

private:
    bool IsRunning() const { return _pShouldUpdateLogic() && _pIsAlive(); }

    Ref<Transform> _targetMarker;
    Ref<Transform> _lookOrigin;
    Ref<SquadBase> _initialSquad;
    bool _isPlayer = false;

    // Only half of the answer: `_pIsAlive()` also asks whether the scene object is active.
    bool _alive = true;
    bool _inUse = true;
    bool _firstUpdate = true;
    float _timeAlive = 0;
    // Starts at 0, not at the maximum, so health has to be set before it is meaningful.
    float _healthCurrent = 0;
    MotionTracker _motion;
    Ref<SquadBase> _squad;
    std::unique_ptr<BrainActorBase> _brain;
    std::vector<Ref<ActorLogicBase>> _childrenActors;
    Ref<ActorDataBase> _actorData;
    Ref<ActorVisualBase> _actorVis;
    Ref<ActorMessagesBase> _actorMsgs;
};

} // namespace BraskoActor
