#pragma once

#include "engine/math/Color.h"

#include <span>
#include <vector>

namespace engine {

class Camera;
class Material;
class Mesh;

/// One submesh to draw. What it points at must last until the camera is done.
struct DrawItem {
    const Mesh* mesh = nullptr;
    int submesh = 0;
    const Material* material = nullptr;
    Matrix4 localToWorld;
    Color tint = Colors::WHITE;
    /// For a skinned mesh, in place of `localToWorld`: from the mesh's space to the world, through each joint.
    std::span<const Matrix4> pose = {};
};

/// What renderers submit for one camera.
class DrawList {
public:
    /// An item with the distance that it is sorted by.
    struct Entry {
        DrawItem item;
        float distance = 0;
    };

    explicit DrawList(const Camera& camera) : _camera(&camera) {}

    const Camera& GetCamera() const { return *_camera; }
    /// An empty or missing submesh is left out.
    void Add(const DrawItem& item);

    // For the pipeline.

    /// Says how the items that follow are to be used.
    void BeginSource(float distance, bool isSeen, bool castsShadow);
    /// Opaque items go front to back with equal ones together, transparent ones back to front.
    void Sort();
    const std::vector<Entry>& Opaque() const { return _opaque; }
    const std::vector<Entry>& Transparent() const { return _transparent; }
    const std::vector<Entry>& Casters() const { return _casters; }

private:
    const Camera* _camera;
    std::vector<Entry> _opaque;
    std::vector<Entry> _transparent;
    std::vector<Entry> _casters;
    float _distance = 0;
    bool _isSeen = true;
    bool _castsShadow = false;
};

} // namespace engine
