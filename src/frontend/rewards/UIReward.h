#pragma once

#include "engine/Engine.h"
#include "engine/math/Curve.h"

namespace engine {
class ParticleSystem;
} // namespace engine

/// An icon that flies on a sideways arc from one point of its parent to another, and ends there.
class FlyingIcon : public Component {
    ENGINE_TYPE(FlyingIcon, Component)

protected:
    /// One flight, in the parent's space and on scaled time.
    struct Flight {
        Vector2 srcPos;
        Vector2 dstPos;
        float timeSpan = 1;
        float srcScale = 1;
        float dstScale = 1;
        /// How far to the side it is at mid-flight.
        float xShift = 0;
    };

    void Launch(const Flight& flight, Callback<> onArrival);
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Place();
    void Arrive();

    Curve _scaleCurve;
    Flight _flight;
    float _time = 0;
    Callback<> _endFunc;
    Ref<ParticleSystem> _particles;
};

/// The flying icon of the menus. Each takes an arc of its own.
class UIReward : public FlyingIcon {
    ENGINE_TYPE(UIReward, FlyingIcon)

public:
    using OnRewardEnd = Callback<int, int>;

    void Initialise(Vector2 srcPos, Vector2 dstPos, float timeSpan, float srcScale, float dstScale, int data, int data2,
                    OnRewardEnd endFunc);
};

/// The flying icon of the results screens, which spins and always bows to the left.
class UIResultsReward : public FlyingIcon {
    ENGINE_TYPE(UIResultsReward, FlyingIcon)

public:
    using OnRewardEnd = Callback<int>;

    void Initialise(Vector2 srcPos, Vector2 dstPos, float timeSpan, float srcScale, float dstScale, int data,
                    OnRewardEnd endFunc);

private:
    void OnFrame() override;

    float _rotateSpeed = 0;
};
