#pragma once

#include "engine/render/model/GltfFile.h"
#include "engine/render/model/Model.h"

namespace engine {

/// Turns a .glb file into a `Model`: z is negated, triangles are wound the other way, texture coordinates start at the
/// bottom and colours become sRGB. Throws `ContentError`.
class GltfImporter {
public:
    static std::unique_ptr<Model> Import(std::string_view bytes);

private:
    explicit GltfImporter(std::string_view bytes);

    void ImportMaterials();
    void ImportMesh(const tinygltf::Mesh& source);
    void AddPrimitive(const tinygltf::Primitive& primitive, MeshData& data) const;
    void AddTriangles(const tinygltf::Primitive& primitive, int firstVertex, MeshData& data) const;
    std::vector<Vector4> ReadChannel(const std::map<std::string, int>& attributes, const char* name, std::size_t count,
                                     Vector4 fallback) const;
    void ImportNodes();
    void ImportNode(int sourceIndex, int parent);
    void ImportSkin(const tinygltf::Node& source, ModelNode& node) const;
    void ImportClip(const tinygltf::Animation& source);
    ModelChannel ReadKeys(const tinygltf::AnimationSampler& sampler, ModelChannel::eProperty property) const;

    GltfFile _file;
    std::unique_ptr<Model> _model;
    std::vector<Ref<Material>> _materials;
    /// For each of the file's nodes, its index in the model.
    std::vector<int> _nodeIndices;
};

} // namespace engine
