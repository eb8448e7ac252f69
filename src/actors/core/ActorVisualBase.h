/*
 * Declares the visible side of an actor, which owns its movement system and keeps its own motion
 * tracker, separate from the one in the logic component. Position and orientation go straight to
 * the transform, while aim points are asked of the logic component when there is one. Subclasses
 * fill in the camera flags and may add reactions to damage or choose another way to create the
 * movement system.
 */
#pragma once

#include "actors/core/MotionTracker.h"

namespace BraskoActor {

class ActorDataBase;
class ActorLogicBase;
class MovementSystemBase;

/// What is seen of an actor: its movement system, whether the camera has it in view, and what it leaves when it dies.
class ActorVisualBase : public Component {
    ENGINE_TYPE(ActorVisualBase, Component)

public:
    // Defined out of line, with the destructor, because `MovementSystemBase` is incomplete here
    // and the `unique_ptr` needs the full type to delete it.
    ActorVisualBase();
    ~ActorVisualBase() override;

    int _pIdActor() const;
    virtual bool _pIsAlive() const;
    bool _pIsLocalActor() const { return true; }
    bool _pIsOnHostMachine() const { return true; }
    bool _pHasHandledFirstNetworkUpdate() const { return true; }
    // Stays false unless a subclass sets the flag in `UpdateInCameraView`, which runs each frame
    // before the movement system updates.
    bool _pIsInCameraViewPart() const { return _isInCameraViewPart; }
    bool _pIsInCameraViewFull() const { return _isInCameraViewFull; }
    Ref<ActorLogicBase> _pActorLogic() const { return _actorLogic; }
    // Borrowed and possibly null; callers must test it, since an actor's data may name no movement
    // system.
    MovementSystemBase* _pMovementSystem() const { return _movementSystem.get(); }

    virtual bool _pIsMoving() const { return _motion._pIsMoving(); }
    virtual float _pSpeed() const { return _motion._pSpeed(); }
    // Measured in the late frame, so code running earlier in a frame sees the value from the last
    // one measured.
    virtual Vector3 _pVelocity() const { return _motion._pVelocity(); }
    virtual Vector3 _pDirMove() const { return Math::Normalised(_motion._pVelocity()); }
    virtual Vector3 _pPosition() const { return GetTransform().Position(); }
    virtual void _pPosition(Vector3 value) { GetTransform().SetPosition(value); }
    virtual Vector3 _pForward() const { return GetTransform().Forward(); }
    virtual void _pForward(Vector3 value) { GetTransform().SetForward(value); }
    virtual Vector3 _pRight() const { return GetTransform().Right(); }
    virtual void _pRight(Vector3 value) { GetTransform().SetRight(value); }
    virtual Vector3 _pUp() const { return GetTransform().Up(); }
    virtual void _pUp(Vector3 value) { GetTransform().SetUp(value); }
    Transform& _pTargetTrans() const;
    Vector3 _pTargetPos() const { return _pTargetTrans().Position(); }
    Quaternion _pTargetRot() const { return _pTargetTrans().Rotation(); }
    virtual Vector3 _pLookOrigin() const;

    /// Does nothing when there is one already.
    void CreateMovementSystem();
    virtual void InitialiseActorVisual();
    // Empty on purpose as a hook: the base shows nothing when the actor is hurt.
    virtual void TakeDamage(float /*amount*/, Vector3 /*pos*/, Vector3 /*normal*/, int /*damageType*/,
                            int /*damagerActorId*/) {}
    virtual void OnDeath(bool quiet);
    virtual void ReturnActor();

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;
    void OnStep() override;
    void OnLateFrame() override;
    /// Where a subclass sets the two camera-view flags.
    virtual void UpdateInCameraView() {}
    virtual void CreateMovementSystemForActorTypeClass();

    bool _isInCameraViewPart = false;
    bool _isInCameraViewFull = false;

private:
    // Resource names, described as a field to the engine; each is loaded and spawned at the
    // actor's position on a death that is not quiet.
    std::vector<std::string> _prefabsOnDeath;

    // Set again by `InitialiseActorVisual`, so a reused actor starts measuring from its new
    // position.
    bool _firstUpdate = true;
    MotionTracker _motion;
    Ref<ActorDataBase> _actorData;
    Ref<ActorLogicBase> _actorLogic;
    std::unique_ptr<MovementSystemBase> _movementSystem;
};

} // namespace BraskoActor
