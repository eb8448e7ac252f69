#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// A node of a model, at rest.
struct ModelNode {
    static constexpr int NONE = -1;

    std::string name;
    /// Indices into the model's nodes. Parents come before their children.
    int parent = NONE;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1};
    Ref<Mesh> mesh;
    std::vector<Ref<Material>> materials;
    /// The nodes that are the joints of the mesh's skin.
    std::vector<int> joints;
};

/// The keys of one property of one node, in the engine's axes.
struct ModelChannel {
    enum class eProperty { POSITION, ROTATION, SCALE };

    int node = 0;
    eProperty property = eProperty::POSITION;
    /// Whether each value holds until the next key, rather than blending into it.
    bool isStepped = false;
    /// Ascending, and never empty.
    std::vector<float> times;
    /// One for each time: (x, y, z, 0), or a quaternion's (x, y, z, w).
    std::vector<Vector4> values;
};

/// An animation as a model file holds it.
struct ModelClip {
    std::string name;
    float length = 0;
    std::vector<ModelChannel> channels;
};

/// A .glb file of `content/models/`: a tree of nodes with meshes, skins and clips.
class Model final : public Asset {
    ENGINE_TYPE(Model, Asset)

public:
    static std::unique_ptr<Model> FromFile(const std::filesystem::path& file);

    const std::vector<ModelNode>& Nodes() const { return _nodes; }
    const std::vector<std::unique_ptr<Mesh>>& Meshes() const { return _meshes; }
    const std::vector<ModelClip>& Clips() const { return _clips; }
    /// Null when there is none of that name.
    const ModelClip* FindClip(std::string_view name) const;

    /// Makes the nodes as objects below `object`, on its layer, with renderers for their meshes. When the file has a
    /// single root that is a mesh at the origin, `object` itself stands for that root.
    void AttachTo(SceneObject& object) const;

private:
    friend class GltfImporter;

    bool HasPlainRoot() const;

    std::vector<ModelNode> _nodes;
    std::vector<std::unique_ptr<Mesh>> _meshes;
    /// For the file's materials that have no record.
    std::vector<std::unique_ptr<Material>> _ownMaterials;
    std::vector<ModelClip> _clips;
};

} // namespace engine
