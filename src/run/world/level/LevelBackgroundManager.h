#pragma once

#include "engine/Engine.h"

/// One piece of the background's ring. Its position is its left end.
class LevelBackground : public Component {
    ENGINE_TYPE(LevelBackground, Component)

public:
    void Reset(float x) { GetTransform().SetPosition({x, 0, 0}); }
    void WorldOffset(float x) { GetTransform().Move({x, 0, 0}); }
    float _pWidth() const { return _width; }

private:
    float _width = 0;
};

/// Keeps the view covered with a ring of background pieces, by moving those that leave it round to the other side.
class LevelBackgroundManager : public Component {
    ENGINE_TYPE(LevelBackgroundManager, Component)

public:
    static Ref<LevelBackgroundManager> _pInstance() { return _instance; }

    void Initialise();
    /// Lays the pieces end to end from the left edge of the view.
    void Reset();
    void UpdateVisible();
    void WorldOffset(float x);
    /// Where the camera's axis meets the background's plane.
    float GetProjectedCameraX() const;

private:
    void OnCreate() override;

    static inline Ref<LevelBackgroundManager> _instance;

    /// Half the span that must stay covered.
    float _viewWidth = 0;
    float _viewDepth = 0;
    std::vector<Ref<LevelBackground>> _backgroundPieces;
    float _sumOfPieceWidths = 0;
};
