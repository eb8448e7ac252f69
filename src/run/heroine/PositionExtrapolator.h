#pragma once

#include "engine/Engine.h"

/// Smooths an object that moves in physics steps, by extending its last step's motion up to the frame being drawn.
class PositionExtrapolator : public Component {
    ENGINE_TYPE(PositionExtrapolator, Component)

public:
    /// The owner calls this at the start of every physics step, and then reports the pose it has computed.
    void StartFixedUpdate();
    void UpdatePosition(Vector3 position) { _position = position; }
    void UpdateScale(Vector3 scale) { _scale = scale; }
    void UpdateRotation(Quaternion rotation) { _rotation = rotation; }
    /// Jumps to a place, leaving no motion to extend.
    void ResetPosition(Vector3 position);
    void WorldOffset(float x);

    Vector3 GetExtrapolatedPosition() const;
    Vector3 GetExtrapolatedScale() const;
    Quaternion GetExtrapolatedRotation() const;
    /// Game time since the latest step.
    float _pExtrapolatedTime() const;

private:
    Vector3 Extend(Vector3 previous, Vector3 latest) const;

    Vector3 _previousPosition;
    Vector3 _position;
    Vector3 _previousScale;
    Vector3 _scale;
    Quaternion _previousRotation;
    Quaternion _rotation;
    /// A float would lose the fractions of a step after some hours of play.
    double _fixedUpdateFrameTime = 0;
};
