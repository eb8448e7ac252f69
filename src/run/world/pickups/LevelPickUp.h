#pragma once

#include "engine/Engine.h"
#include "inrun_ui/hud/HUDSlideTextController.h"

namespace engine {
class MeshRenderer;
class ParticleSystem;
} // namespace engine

class LevelPickUpPool;

/// Something that bobs and spins in its place until the heroine collects it. Each kind adds what it gives her.
class LevelPickUp : public Component {
    ENGINE_TYPE(LevelPickUp, Component)

public:
    enum class eType {
        NONE = -1,
        GEM,
        GADGET,
        TOKEN,
        MAGNET,
        DOUBLE_SCORE,
        ARMOUR,
        HELICOPTER,
        RED_BINDER,
        EXPLOSIVE,
        PACKAGE,
        MAX
    };
    enum class eState { INACTIVE, ACTIVE, COLLECTED };

    static bool IsMissionPickUpType(eType type);

    virtual void Initialise(LevelPickUpPool& pool);
    virtual void Spawn(Vector3 position);
    virtual void Despawn();
    /// False, and without effect, unless it is waiting to be collected.
    bool SetCollected();
    virtual void CheckForPlayerCollision();
    virtual void WorldOffset(float x);

    eType _pType() const { return _type; }
    eState _pState() const { return _state; }

protected:
    /// Gives what this kind gives.
    virtual void OnCollected() {}
    /// Needs `_usesUVShifting`.
    void ShiftUVs(Vector2 offset);
    static void Announce(HUDSlideTextController::eText text);

private:
    void OnStep() override;
    void OnFrame() override;
    void Bob();
    void ShowMeshes(bool areShown);

    eType _type = eType::NONE;
    float _collectionRadius = 1.25f;
    float _rotationSpeed = 180;
    float _bounceDistance = 0.25f;
    float _bounceTilt = 30;
    float _bounceSpeed = 180;
    std::vector<Ref<MeshRenderer>> _visibleMeshes;
    Ref<ParticleSystem> _collectParticle;
    Ref<ParticleSystem> _aliveParticle;
    std::string _pickUpSound = "PICKUP_COIN";
    bool _usesUVShifting = false;
    Vector2 _uvOffset{0};
    HUDSlideTextController::eText _popUpText = HUDSlideTextController::eText::NONE;

    eState _state = eState::INACTIVE;
    float _collectedTimer = 0;
    Vector3 _startPos;
    LevelPickUpPool* _pool = nullptr;
    std::vector<Vector2> _baseUVs;
};

/// Marks where a pick-up may float in a section, and which kinds may.
class LevelPickUpSpawn : public Component {
    ENGINE_TYPE(LevelPickUpSpawn, Component)

public:
    /// Allowing one mission item allows them all.
    bool CanSpawnType(LevelPickUp::eType type) const;

private:
    std::vector<LevelPickUp::eType> _allowedPickUpTypes;
};
