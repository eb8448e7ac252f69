#pragma once

#include "engine/Engine.h"

/// A mark on a surface, such as a bullet hole, that lasts a while and may fade, spin and grow meanwhile.
class FadingDecalEffect : public Component {
    ENGINE_TYPE(FadingDecalEffect, Component)

public:
    void Activate(Vector3 position, Vector3 normal, float size);

private:
    void OnFrame() override;

    void RefreshColors();

    float _totalLife = 2;
    bool _randomStartRotation = false;
    bool _doFade = false;
    float _spinSpeed = 0;
    float _growSpeed = 0;
    bool _doRandomSize = false;
    bool _separateAxis = false;
    Vector2 _sizeRange{1};

    float _life = 0;
};
