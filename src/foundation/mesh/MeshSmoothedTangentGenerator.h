#pragma once

#include "engine/Engine.h"

namespace engine {
class Mesh;
}

/// Writes smoothed normals into the tangents of its object's mesh, as outlines need. For small meshes only: the work
/// grows with the square of the vertex count.
class MeshSmoothedTangentGenerator : public Component {
    ENGINE_TYPE(MeshSmoothedTangentGenerator, Component)

public:
    /// Vertices whose squared distance is below the threshold share their normals. Leaves an unreadable mesh alone.
    static void AddSmoothedTangents(Mesh& mesh, float weldThreshhold);

private:
    void OnCreate() override;

    float _weldThreshhold = 0.01f;
};

/// Marks an object whose mesh is to be outlined. It does nothing by itself.
class MeshOutlineHighlighter : public Component {
    ENGINE_TYPE(MeshOutlineHighlighter, Component)
};
