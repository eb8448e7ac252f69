#pragma once

#include "engine/Engine.h"

namespace engine {
class Collider;
} // namespace engine

/// Tells whether the collider beside it, which covers the screen, is in effect.
class FullScreenCollider : public Component {
    ENGINE_TYPE(FullScreenCollider, Component)

public:
    /// Does nothing after its first call.
    void Initialize();
    bool _pIsActive() const;
    int _pDepth() const { return _isInitialized ? 0 : std::numeric_limits<int>::min(); }

private:
    void OnCreate() override { Initialize(); }

    bool _isInitialized = false;
    Ref<Collider> _collider;
};
