#pragma once

#include "run/hostiles/destructables/Destructable.h"
#include "run/world/spawning/SpawnManager.h"

#include <deque>

/// Where a destructable stands in a section.
class DestructableSpawn : public Component {
    ENGINE_TYPE(DestructableSpawn, Component)

public:
    Destructable::eType _type = Destructable::eType::NONE;
    int _targetPriority = 0;
    int _requiredDifficultyLevel = 0;

private:
    void OnCreate() override { Owner().SetActive(false); }
};

/// The destructables of one kind.
class DestructablePool : public SpawnPool<Destructable> {
public:
    /// How a pool is made.
    struct Settings {
        ENGINE_STRUCT(Settings)

        Destructable::eType _type = Destructable::eType::NONE;
        Ref<Destructable> _baseObject;
        int _poolSize = 0;
    };

    explicit DestructablePool(const Settings& settings);

    Destructable::eType _pType() const { return _type; }
    Ref<Destructable> Spawn(Vector3 position, Quaternion rotation, int targetPriority);
    void GetBetterPlayerTarget(Ref<Destructable>& best, float& bestSqrDistance) const;

private:
    /// A destroyed one ends by its own timer.
    bool IsLeftBehind(const Destructable& member, float left) const override;

    Destructable::eType _type;
};

/// Sets out the destructables that the active mission asks for, and picks the best of them for the heroine to aim at.
class DestructableManager : public SpawnManager<DestructableManager, DestructableSpawn> {
    ENGINE_TYPE(DestructableManager, Component)

public:
    void Initialise() override;
    Ref<Destructable> GetBestPlayerTarget() const;

private:
    bool Accepts(const DestructableSpawn& point) const override;
    void SpawnAt(DestructableSpawn& point) override;

    std::vector<DestructablePool::Settings> _poolSettings;
    std::deque<DestructablePool> _destructablePools;
};
