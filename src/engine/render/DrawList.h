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
    /// How the pipeline uses the items of one renderer.
    struct Usage {
        /// In front of the camera.
        float distance = 0;
        bool isSeen = true;
        bool castsShadow = false;
        bool receivesShadow = false;
    };

    /// An item with what it is sorted and batched by.
    struct Entry {
        /// Whether one call can draw both.
        bool BatchesWith(const Entry& other) const;

        DrawItem item;
        Usage usage;
        bool isMirrored = false;
    };

    explicit DrawList(const Camera& camera) : _camera(&camera) {}

    const Camera& GetCamera() const { return *_camera; }
    /// An empty or missing submesh is left out.
    void Add(const DrawItem& item);

    // For the pipeline.

    /// Says how the items that follow are to be used.
    void SetUsage(const Usage& usage) { _usage = usage; }
    /// Opaque items go front to back with equal ones together, transparent ones back to front.
    void Sort();
    /// Leaves the smallest item of each way of drawing: each material, skinned or not, mirrored or not, and with a
    /// shadow on it or without.
    void KeepOneOfEachKind();
    const std::vector<Entry>& Opaque() const { return _opaque; }
    const std::vector<Entry>& Transparent() const { return _transparent; }
    const std::vector<Entry>& Casters() const { return _casters; }

private:
    const Camera* _camera;
    std::vector<Entry> _opaque;
    std::vector<Entry> _transparent;
    std::vector<Entry> _casters;
    Usage _usage;
};

} // namespace engine
