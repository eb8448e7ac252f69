/*
 * Makes scene objects out of a model's nodes and tells the loaders how to find models. A "model"
 * key in a tree loads the model of that name and attaches it to the object being read. Attaching
 * runs twice over the nodes: first every node gets an object, then those with a mesh get a
 * renderer. The file's bytes go to the importer, which gives back a finished model.
 */
#include "engine/render/model/Model.h"

#include "engine/reflect/Describe.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/model/GltfImporter.h"
#include "engine/resources/ContentFolder.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TreeLoader.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace engine {
namespace {

void ApplyModelKey(SceneObject& object, const Reader& value) {
    const Ref<Model> model = Resources::Load<Model>(value.AsText());
    if (!model) {
        value.Fail("there is no model \"" + value.AsText() + "\"");
    }
    model->AttachTo(object);
}

// The registration is a side effect of initialising this constant. Nothing reads its value, hence
// the attribute.
[[maybe_unused]] const bool HAS_MODEL_KEY = TreeLoader::AddKeyword("model", &ApplyModelKey);

SceneObject& MakeObject(const ModelNode& node, SceneObject& parent) {
    SceneObject& object = *SceneObject::Create(node.name, &parent);
    object.SetLayer(parent.Layer());
    Transform& transform = object.GetTransform();
    transform.SetLocalPosition(node.position);
    transform.SetLocalRotation(node.rotation);
    transform.SetLocalScale(node.scale);
    return object;
}

// Blend shapes alone also need the skinned renderer, which then gets an empty list of bones.
// `nodeObjects` must already be complete, since a joint may come later in the list than the mesh
// that it bends.
MeshRenderer& AddRenderer(const ModelNode& node, SceneObject& object, const std::vector<SceneObject*>& nodeObjects) {
    if (node.joints.empty() && node.mesh->Data().blendShapes.empty()) {
        return *object.GetOrAddComponent<MeshRenderer>();
    }
    std::vector<Ref<Transform>> bones;
    for (const int joint : node.joints) {
        bones.emplace_back(&nodeObjects[joint]->GetTransform());
    }
    SkinnedMeshRenderer& renderer = *object.GetOrAddComponent<SkinnedMeshRenderer>();
    renderer.SetBones(std::move(bones));
    return renderer;
}

} // namespace

ENGINE_DESCRIBE(Model, type) {
    type.LoadedFrom("models", {".glb"});
}

std::unique_ptr<Model> Model::FromFile(const std::filesystem::path& file) {
    return GltfImporter::Import(ContentFolder::ReadBytes(file));
}

// Of clips with the same name, the first is found. The pointer leads into the model's own list.
const ModelClip* Model::FindClip(std::string_view name) const {
    const auto clip = std::ranges::find(_clips, name, &ModelClip::name);
    return clip != _clips.end() ? &*clip : nullptr;
}

bool Model::HasPlainRoot() const {
    if (std::ranges::count(_nodes, ModelNode::NONE, &ModelNode::parent) != 1) {
        return false;
    }
    // With one root the list isn't empty, and since parents come before their children, that root
    // is the first node.
    const ModelNode& root = _nodes.front();
    return root.mesh && root.position == Vector3(0) && root.rotation == Quaternion() && root.scale == Vector3(1);
}

void Model::AttachTo(SceneObject& object) const {
    std::vector<SceneObject*> nodeObjects;
    if (HasPlainRoot()) {
        nodeObjects.push_back(&object);
    }
    // Skips the node that `object` stands for, so that entry i of `nodeObjects` belongs to node i.
    // With a plain root and three nodes, nodes 1 and 2 are made, and a parent of 0 leads to
    // `object`.
    for (const ModelNode& node : std::span(_nodes).subspan(nodeObjects.size())) {
        nodeObjects.push_back(&MakeObject(node, node.parent == ModelNode::NONE ? object : *nodeObjects[node.parent]));
    }
    for (std::size_t i = 0; i < _nodes.size(); ++i) {
        if (const ModelNode& node = _nodes[i]; node.mesh) {
            MeshRenderer& renderer = AddRenderer(node, *nodeObjects[i], nodeObjects);
            renderer.SetSharedMesh(node.mesh);
            renderer.SetMaterials(node.materials);
        }
    }
}

} // namespace engine
