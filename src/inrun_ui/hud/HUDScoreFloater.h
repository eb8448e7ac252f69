#pragma once

#include "engine/Engine.h"

namespace engine {
class Label;
}

/// A number that rises from a point of the world and fades.
class HUDScoreFloater : public Component {
    ENGINE_TYPE(HUDScoreFloater, Component)

public:
    bool _pActive() const;
    void Activate(Vector3 worldPosition, const std::string& text, Color color);
    void Deactivate();
    /// The manager calls this once a frame.
    void Advance();
    void WorldOffset(float x) { _worldPosition.x += x; }

private:
    void Place();

    float _life = 1;
    float _riseSpeed = 2;
    Ref<Label> _text;

    Vector3 _worldPosition;
};
