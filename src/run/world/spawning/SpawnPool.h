#pragma once

#include "engine/Engine.h"

#include <algorithm>

/// What a `SpawnManager` asks of each of its pools.
class ISpawnPool {
public:
    virtual ~ISpawnPool() = default;

    /// Despawns what has fallen behind the window's left edge.
    virtual void DeactivateOffScreen(float left) = 0;
    /// Despawns everything.
    virtual void Reset() = 0;
    virtual void WorldOffset(float x) = 0;
};

/// A fixed number of run objects of one kind. `T` has `WorldOffset(x)` and `Despawn()`, and reports every spawn and
/// despawn with `SetActive`.
template <class T>
class SpawnPool : public ISpawnPool {
public:
    using List = std::vector<Ref<T>>;

    /// Gives `original` and `size - 1` copies of it, all under `parent`. Each joins the pool when it is despawned.
    static List MakeMembers(T& original, int size, SceneObject* parent) {
        original.Owner().SetParent(parent);
        List members{&original};
        while (std::ssize(members) < size) {
            members.push_back(Instantiate(original, parent));
        }
        return members;
    }

    const List& _pActive() const { return _active; }

    /// The member to spawn next; none when all are in use.
    Ref<T> NextInactive() const { return _inactive.empty() ? Ref<T>() : _inactive.front(); }

    /// The same, and logs the complaint when there is none.
    Ref<T> NextInactive(std::string_view complaint, eLogLevel level = eLogLevel::WARNING) const {
        if (_inactive.empty()) {
            Log::Write(level, complaint);
        }
        return NextInactive();
    }

    /// Moves the member to the end of the active or the inactive list.
    void SetActive(T& member, bool isActive) {
        const auto isMember = [&member](const Ref<T>& other) { return other.Get() == &member; };
        std::erase_if(_active, isMember);
        std::erase_if(_inactive, isMember);
        (isActive ? _active : _inactive).emplace_back(&member);
    }

    /// In the order of spawning. `visit` may despawn the member that it is given.
    template <class Visit>
    void ForEachActive(Visit visit) {
        for (std::size_t i = 0; i < _active.size();) {
            T& member = *_active[i];
            visit(member);
            if (i < _active.size() && _active[i].Get() == &member) {
                ++i;
            }
        }
    }

    void DeactivateOffScreen(float left) override {
        ForEachActive([&](T& member) {
            if (IsLeftBehind(member, left)) {
                member.Despawn();
            }
        });
    }

    void Reset() override {
        ForEachActive([](T& member) { member.Despawn(); });
    }

    void WorldOffset(float x) override {
        ForEachActive([x](T& member) { member.WorldOffset(x); });
    }

protected:
    virtual bool IsLeftBehind(const T& member, float left) const { return member.GetTransform().Position().x < left; }

private:
    List _inactive;
    List _active;
};
