#pragma once

#include "engine/Engine.h"

/// Gives its object's mesh renderer the quad on which a movie is shown.
class MovieTextureQuad : public Component {
    ENGINE_TYPE(MovieTextureQuad, Component)

    void OnCreate() override;

    std::vector<Vector3> newVertices{{-1, 1, 1.1f}, {1, 1, 1.1f}, {-1, -1, 1.1f}, {1, -1, 1.1f}};
    std::vector<Vector2> newUV{{0, 1}, {1, 1}, {0, 0}, {1, 0}};
    std::vector<Vector2> newUV2 = newUV;
    std::vector<int> newTriangles{0, 1, 2, 2, 1, 3};
};
