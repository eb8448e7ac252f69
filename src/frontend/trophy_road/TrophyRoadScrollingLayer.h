#pragma once

#include "engine/Engine.h"

class TrophyRoadEnvironmentPanel;

/// A layer of a road panel that moves against the scrolling, for depth.
class TrophyRoadScrollingLayer : public Component {
    ENGINE_TYPE(TrophyRoadScrollingLayer, Component)

    void OnCreate() override;
    void OnLateFrame() override;
    /// After the screen has scrolled.
    int CallOrder() const override { return 1; }

    float _scrollRatio = 0;
    /// In heights of the layer.
    Vector2 _maxNormalisedScrollOffset;
    Ref<TrophyRoadEnvironmentPanel> _environmentPanel;
};
