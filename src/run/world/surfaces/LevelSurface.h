#pragma once

#include "engine/Engine.h"

/// Gives level geometry a material, which decides how it sounds and what flies off it when it is shot.
class LevelSurface : public Component {
    ENGINE_TYPE(LevelSurface, Component)

public:
    enum class eSurfaceType { NONE = -1, CONCRETE, METAL, PLASTIC, WOOD };

    virtual void OnShot(Vector3 point, Vector3 normal);
    eSurfaceType _pSurfaceType() const { return _surfaceType; }

private:
    eSurfaceType _surfaceType = eSurfaceType::CONCRETE;
};

/// A surface that the heroine can run on.
class LevelRunnableSurface : public LevelSurface {
    ENGINE_TYPE(LevelRunnableSurface, LevelSurface)

public:
    void OnFootStep(Vector3 footPosition) const;
    void OnLand(Vector3 footPosition) const;
};

/// The top of an obstacle.
class LevelObstacleRunnableSurface : public LevelRunnableSurface {
    ENGINE_TYPE(LevelObstacleRunnableSurface, LevelRunnableSurface)
};
