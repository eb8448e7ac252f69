#pragma once

#include "engine/Engine.h"

/// A fixed number of short-lived effects. One that is switched off is idle; when none is, a request is dropped.
template <class T>
class EffectPool {
public:
    /// The original is itself the first member.
    void Build(T& original, int size) {
        original.Owner().SetActive(false);
        _members = {&original};
        while (std::ssize(_members) < size) {
            _members.push_back(Instantiate(original, original.Owner().Parent()));
        }
    }

    /// Switches the first idle effect on, and gives it.
    Ref<T> Take() {
        for (const Ref<T>& member : _members) {
            if (!member->Owner().IsActiveSelf()) {
                member->Owner().SetActive(true);
                return member;
            }
        }
        return nullptr;
    }

    template <class Test>
    void SwitchOffWhere(Test isOver) {
        for (const Ref<T>& member : _members) {
            if (member->Owner().IsActiveSelf() && isOver(*member)) {
                member->Owner().SetActive(false);
            }
        }
    }

    void Reset() {
        SwitchOffWhere([](const T&) { return true; });
    }

    void WorldOffset(float x) {
        for (const Ref<T>& member : _members) {
            if (member->Owner().IsActiveSelf()) {
                member->GetTransform().Move({x, 0, 0});
            }
        }
    }

private:
    std::vector<Ref<T>> _members;
};
