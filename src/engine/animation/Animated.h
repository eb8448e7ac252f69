#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A component that has its turn in the frame's animation pass, between `OnFrame` and `OnLateFrame`.
class Animated : public Component {
    ENGINE_TYPE(Animated, Component)

public:
    /// Whether it runs on while the game is paused.
    bool IsUnscaled() const { return _isUnscaled; }
    void SetUnscaled(bool isUnscaled) { _isUnscaled = isUnscaled; }

    /// For the frame loop.
    static void AdvanceAll();

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void Advance(float seconds) = 0;

private:
    bool _isUnscaled = false;
};

} // namespace engine
