/*
 * Turns a binary glTF model into a `Model` of materials, meshes, nodes, skins and clips. Geometry,
 * rotations and bind poses are mirrored along z, and the winding of the triangles is turned round
 * to match. The steps share `_materials` and `_nodeIndices`, tables in the order of the file,
 * through which later steps translate the file's indices into the model's. Content that fails a
 * check ends the import with a `ContentError`.
 */
#include "engine/render/model/GltfImporter.h"

#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/resources/Resources.h"

#include <glm/gtc/color_space.hpp>

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

using eProperty = ModelChannel::eProperty;

// Turns (1, 2, 3) into (1, 2, -3). The last 0 does not matter where the product becomes a Vector3.
constexpr Vector4 MIRROR_POINT{1, 1, -1, 0};
// A mirror along z reverses turns about x and y and leaves those about z. A quarter turn about y,
// (0, 0.71, 0, 0.71), becomes (0, -0.71, 0, 0.71).
constexpr Vector4 MIRROR_ROTATION{-1, -1, 1, 1};

// Scale keeps its signs, as a factor along z is the same on either side of the mirror.
Vector4 ToEngine(eProperty property, Vector4 value) {
    if (property == eProperty::SCALE) {
        return {Vector3(value), 0};
    }
    return value * (property == eProperty::POSITION ? MIRROR_POINT : MIRROR_ROTATION);
}

// The mirror is its own inverse: the right one takes a point back to the file's space, the matrix
// acts there, and the left one brings the result to the engine's.
Matrix4 ToEngine(const Matrix4& matrix) {
    const Matrix4 mirror = Math::Compose(Vector3(0), Quaternion(), MIRROR_POINT);
    return mirror * matrix * mirror;
}

// glTF gives linear colours, which become sRGB here: 0.5 turns into about 0.74. Alpha stays as it
// is.
Color ToColor(Vector4 linear) {
    const Vector3 color = glm::convertLinearToSRGB(Vector3(linear));
    return {color.r, color.g, color.b, linear.a};
}

// A property missing from the file is an empty list and leaves the fallback whole; a short list
// replaces only the first components.
Vector4 ToVector(const std::vector<double>& numbers, Vector4 fallback) {
    for (int i = 0; i < std::min<int>(std::ssize(numbers), Vector4::length()); ++i) {
        fallback[i] = static_cast<float>(numbers[i]);
    }
    return fallback;
}

void ReadPlacement(const tinygltf::Node& source, ModelNode& node) {
    GltfFile::Require(source.matrix.empty(), "a node is placed by a matrix; export translation, rotation and scale");
    const Vector4 rotation = ToVector(source.rotation, {0, 0, 0, 1}) * MIRROR_ROTATION;
    node.position = ToVector(source.translation, Vector4(0)) * MIRROR_POINT;
    // The file stores x, y, z, w, while the constructor takes w first.
    node.rotation = glm::normalize(Quaternion(rotation.w, rotation.x, rotation.y, rotation.z));
    node.scale = ToVector(source.scale, Vector4(1));
}

void NameBlendShapes(const tinygltf::Value& extras, std::vector<MeshData::BlendShape>& shapes) {
    if (!extras.Has("targetNames")) {
        return;
    }
    const tinygltf::Value& names = extras.Get("targetNames");
    // The names need not match the shapes in number, so the shorter list decides.
    for (std::size_t i = 0; i < std::min(shapes.size(), names.ArrayLen()); ++i) {
        shapes[i].name = names.Get(static_cast<int>(i)).Get<std::string>();
    }
}

// Any other path, such as the `weights` of blend shapes, gives nothing, and `ImportClip` leaves
// that channel out.
std::optional<eProperty> PropertyNamed(std::string_view path) {
    if (path == "translation") {
        return eProperty::POSITION;
    }
    if (path == "rotation") {
        return eProperty::ROTATION;
    }
    return path == "scale" ? std::optional(eProperty::SCALE) : std::nullopt;
}

/// The channels grew entry by entry, and may have room for up to as many again; a model's meshes last as long as the
/// process.
void ShrinkToFit(MeshData& data) {
    data.positions.shrink_to_fit();
    data.normals.shrink_to_fit();
    data.colors.shrink_to_fit();
    data.uvs.shrink_to_fit();
    data.influences.shrink_to_fit();
    data.submeshes.shrink_to_fit();
    for (MeshData::Triangles& triangles : data.submeshes) {
        triangles.shrink_to_fit();
    }
    for (MeshData::BlendShape& shape : data.blendShapes) {
        shape.offsets.shrink_to_fit();
    }
}

} // namespace

GltfImporter::GltfImporter(std::string_view bytes) : _file(bytes), _model(std::make_unique<Model>()) {}

// The order matters: nodes point at materials and meshes by their place in the file, and clips
// find their nodes through the table that `ImportNodes` fills.
std::unique_ptr<Model> GltfImporter::Import(std::string_view bytes) {
    GltfImporter importer(bytes);
    importer.ImportMaterials();
    for (const tinygltf::Mesh& mesh : importer._file->meshes) {
        importer.ImportMesh(mesh);
    }
    importer.ImportNodes();
    for (const tinygltf::Animation& animation : importer._file->animations) {
        importer.ImportClip(animation);
    }
    return std::move(importer._model);
}

void GltfImporter::ImportMaterials() {
    for (const tinygltf::Material& source : _file->materials) {
        // A material of that name among the resources wins over the one in the file. Only if there
        // is none does the model make and own one, with the file's base colour.
        Ref<Material> material = Resources::Load<Material>("Materials/" + source.name);
        if (!material) {
            material = _model->_ownMaterials.emplace_back(std::make_unique<Material>()).get();
            material->SetName(source.name);
            material->color = ToColor(ToVector(source.pbrMetallicRoughness.baseColorFactor, Vector4(1)));
        }
        // Added for each material in the file, in order, so that a primitive's material index fits
        // this list.
        _materials.push_back(material);
    }
}

void GltfImporter::ImportMesh(const tinygltf::Mesh& source) {
    MeshData data;
    // One primitive without normals is enough to have the whole mesh recalculated, while one with
    // texture coordinates is enough to keep them.
    bool hasNormals = true;
    bool hasUvs = false;
    for (const tinygltf::Primitive& primitive : source.primitives) {
        AddPrimitive(primitive, data);
        hasNormals = hasNormals && primitive.attributes.contains("NORMAL");
        hasUvs = hasUvs || primitive.attributes.contains("TEXCOORD_0");
    }
    // Half of the models are coloured by their vertices alone. Drawn without texture coordinates, a vertex has (0, 0),
    // as the ones filled in here, so they need not be kept for as long as the model is.
    if (!hasUvs) {
        data.uvs = {};
    }
    NameBlendShapes(source.extras, data.blendShapes);
    ShrinkToFit(data);
    Mesh& mesh = *_model->_meshes.emplace_back(std::make_unique<Mesh>(std::move(data)));
    mesh.SetName(source.name);
    if (!hasNormals) {
        mesh.RecalculateNormals();
    }
}

// Fills in a missing channel, so that its list keeps pace with the positions. A differing length
// would shift the vertices of the primitives that follow.
std::vector<Vector4> GltfImporter::ReadChannel(const std::map<std::string, int>& attributes, const char* name,
                                               std::size_t count, Vector4 fallback) const {
    const auto attribute = attributes.find(name);
    if (attribute == attributes.end()) {
        return std::vector<Vector4>(count, fallback);
    }
    std::vector<Vector4> values = _file.Read(attribute->second);
    GltfFile::Require(values.size() == count, "the channels of a mesh differ in length");
    return values;
}

// Appends a primitive to the lists that the mesh shares. If the first has 24 vertices, the second
// starts at `first` = 24, and its triangles form a submesh of their own.
void GltfImporter::AddPrimitive(const tinygltf::Primitive& primitive, MeshData& data) const {
    const std::map<std::string, int>& attributes = primitive.attributes;
    GltfFile::Require(primitive.mode == TINYGLTF_MODE_TRIANGLES && attributes.contains("POSITION"),
                      "a mesh is not made of triangles");
    const std::size_t first = data.positions.size();
    for (const Vector4& position : _file.Read(attributes.at("POSITION"))) {
        data.positions.emplace_back(position * MIRROR_POINT);
    }
    const std::size_t count = data.positions.size() - first;
    for (const Vector4& normal : ReadChannel(attributes, "NORMAL", count, Vector4(0))) {
        data.normals.emplace_back(normal * MIRROR_POINT);
    }
    for (const Vector4& color : ReadChannel(attributes, "COLOR_0", count, Vector4(1))) {
        data.colors.push_back(ToColor(color));
    }
    for (const Vector4& uv : ReadChannel(attributes, "TEXCOORD_0", count, Vector4(0))) {
        // glTF counts v from the top of the image, so 0.25 becomes 0.75.
        data.uvs.emplace_back(uv.x, 1 - uv.y);
    }
    if (attributes.contains("JOINTS_0")) {
        const std::vector<Vector4> joints = ReadChannel(attributes, "JOINTS_0", count, Vector4(0));
        const std::vector<Vector4> weights = ReadChannel(attributes, "WEIGHTS_0", count, {1, 0, 0, 0});
        // Earlier primitives may have had no joints. Their vertices get default entries here, so
        // that the new ones line up with the positions.
        data.influences.resize(first);
        for (std::size_t i = 0; i < count; ++i) {
            // Joints are stored in 8 bits. Clamping turns 300 into 255, where a plain conversion
            // could land on a lower joint that exists and so pass the check in `ImportSkin`.
            data.influences.push_back({glm::clamp(joints[i], 0.0f, float{UINT8_MAX}), weights[i]});
        }
    }
    // Primitives may differ in their number of shapes, so the list only grows. The resize to
    // `first` below gives earlier vertices without offsets zeros.
    data.blendShapes.resize(std::max(data.blendShapes.size(), primitive.targets.size()));
    for (std::size_t shape = 0; shape < primitive.targets.size(); ++shape) {
        std::vector<Vector3>& offsets = data.blendShapes[shape].offsets;
        offsets.resize(first);
        for (const Vector4& offset : ReadChannel(primitive.targets[shape], "POSITION", count, Vector4(0))) {
            offsets.emplace_back(offset * MIRROR_POINT);
        }
    }
    AddTriangles(primitive, static_cast<int>(first), data);
}

void GltfImporter::AddTriangles(const tinygltf::Primitive& primitive, int firstVertex, MeshData& data) const {
    const int count = static_cast<int>(data.positions.size()) - firstVertex;
    MeshData::Triangles& indices = data.submeshes.emplace_back();
    if (primitive.indices < 0) {
        indices.resize(count);
        std::iota(indices.begin(), indices.end(), firstVertex);
    } else {
        for (const Vector4& value : _file.Read(primitive.indices)) {
            const int index = Math::TruncateToInt(value.x);
            // Compared with this primitive's own vertices before it is shifted: index 5 with a
            // `firstVertex` of 24 becomes 29.
            GltfFile::Require(index >= 0 && index < count, "a triangle names a vertex that the mesh lacks");
            indices.push_back(firstVertex + index);
        }
    }
    GltfFile::Require(indices.size() % 3 == 0, "a triangle is incomplete");
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        // Mirroring turns the front of a triangle to the back. Swapping two corners, (0, 1, 2) to
        // (0, 2, 1), turns it round again. The check above keeps i + 2 within the list.
        std::swap(indices[i + 1], indices[i + 2]);
    }
}

void GltfImporter::ImportNodes() {
    _nodeIndices.assign(_file->nodes.size(), ModelNode::NONE);
    // The default scene is -1 if the file names none, and then the first is taken. Nodes outside
    // the scene keep NONE.
    for (const int root : GltfFile::At(_file->scenes, std::max(_file->defaultScene, 0)).nodes) {
        ImportNode(root, ModelNode::NONE);
    }
    // Skins wait until the whole tree is numbered, as a joint may come later in it than the node
    // that it deforms.
    for (std::size_t i = 0; i < _nodeIndices.size(); ++i) {
        const tinygltf::Node& source = _file->nodes[i];
        if (_nodeIndices[i] != ModelNode::NONE && source.skin >= 0 && source.mesh >= 0) {
            ImportSkin(source, _model->_nodes[_nodeIndices[i]]);
        }
    }
}

// Goes depth first, so a parent has a lower index than its children. They are given that index
// rather than a reference, which stays right while `_nodes` grows.
void GltfImporter::ImportNode(int sourceIndex, int parent) {
    const tinygltf::Node& source = GltfFile::At(_file->nodes, sourceIndex);
    // A node met twice has two parents or is its own ancestor, and the latter would recurse
    // without end.
    GltfFile::Require(_nodeIndices[sourceIndex] == ModelNode::NONE, "the nodes do not form a tree");
    const int index = static_cast<int>(_model->_nodes.size());
    _nodeIndices[sourceIndex] = index;

    ModelNode& node = _model->_nodes.emplace_back();
    node.name = source.name;
    node.parent = parent;
    ReadPlacement(source, node);
    if (source.mesh >= 0) {
        node.mesh = GltfFile::At(_model->_meshes, source.mesh).get();
        for (const tinygltf::Primitive& primitive : _file->meshes[source.mesh].primitives) {
            // One entry for each primitive, null if it names no material, to match the submeshes
            // that `AddTriangles` adds.
            node.materials.push_back(primitive.material >= 0 ? GltfFile::At(_materials, primitive.material) : nullptr);
        }
    }
    for (const int child : source.children) {
        ImportNode(child, index);
    }
}

void GltfImporter::ImportSkin(const tinygltf::Node& source, ModelNode& node) const {
    const tinygltf::Skin& skin = GltfFile::At(_file->skins, source.skin);
    GltfFile::Require(skin.joints.size() <= SkinnedMeshRenderer::MAX_BONES, "a skin has too many joints");
    for (const int joint : skin.joints) {
        node.joints.push_back(GltfFile::At(_nodeIndices, joint));
        GltfFile::Require(node.joints.back() != ModelNode::NONE, "a joint is outside the scene");
    }
    const std::vector<Vector4> columns = _file.Read(skin.inverseBindMatrices);
    // Each matrix arrives as four columns, so 30 joints need 120.
    GltfFile::Require(columns.size() == skin.joints.size() * Matrix4::length(), "a skin lacks bind poses");
    MeshData& data = node.mesh->Edit();
    data.bindPoses.clear();
    for (std::size_t i = 0; i < columns.size(); i += Matrix4::length()) {
        data.bindPoses.push_back(ToEngine(Matrix4(columns[i], columns[i + 1], columns[i + 2], columns[i + 3])));
    }
    // Influences are places in the skin's joint list, not node indices, so they can only be
    // checked once the skin is known.
    for (const MeshData::Influence& influence : data.influences) {
        GltfFile::Require(glm::all(glm::lessThan(influence.joints, glm::u8vec4(skin.joints.size()))),
                          "a vertex names a joint that its skin lacks");
    }
}

void GltfImporter::ImportClip(const tinygltf::Animation& source) {
    ModelClip& clip = _model->_clips.emplace_back();
    clip.name = source.name;
    for (const tinygltf::AnimationChannel& sourceChannel : source.channels) {
        const std::optional<eProperty> property = PropertyNamed(sourceChannel.target_path);
        const int node = GltfFile::At(_nodeIndices, sourceChannel.target_node);
        if (property && node != ModelNode::NONE) {
            ModelChannel channel = ReadKeys(GltfFile::At(source.samplers, sourceChannel.sampler), *property);
            channel.node = node;
            // `ReadKeys` lets no empty channel through, so there is a last time. The clip lasts
            // until the latest key of its channels.
            clip.length = std::max(clip.length, channel.times.back());
            clip.channels.push_back(std::move(channel));
        }
    }
}

ModelChannel GltfImporter::ReadKeys(const tinygltf::AnimationSampler& sampler, eProperty property) const {
    ModelChannel channel;
    channel.property = property;
    channel.isStepped = sampler.interpolation == "STEP";
    for (const Vector4& time : _file.Read(sampler.input)) {
        channel.times.push_back(time.x);
    }
    // A spline has a tangent on either side of each value. Only the values are kept.
    const std::size_t stride = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
    const std::vector<Vector4> values = _file.Read(sampler.output);
    // With a stride of 3 this starts at 1, so two keys with six outputs take entries 1 and 4. With
    // a stride of 1 it starts at 0 and takes them all.
    for (std::size_t i = stride / 2; i < values.size(); i += stride) {
        channel.values.push_back(ToEngine(property, values[i]));
    }
    // Equal lengths let a time and its value share an index. Equal neighbouring times pass as
    // sorted.
    GltfFile::Require(!channel.times.empty() && channel.times.size() == channel.values.size() &&
                          std::ranges::is_sorted(channel.times),
                      "the keys of a clip are incomplete or out of order");
    return channel;
}

} // namespace engine
