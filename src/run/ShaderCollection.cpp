/*
 * Loads the listed materials and has the renderer rehearse them in one call, skipping with a log
 * entry those that cannot be loaded.
 */
#include "run/ShaderCollection.h"

#include "engine/render/FrameRenderer.h"
#include "engine/render/Material.h"

ENGINE_DESCRIBE(ShaderCollection, type) {
    type.Field("_materials", &ShaderCollection::_materials);
}

void ShaderCollection::WarmUp() const {
    // Holds the references until Rehearse() has returned, since the list passed to it contains
    // only raw pointers.
    std::vector<Ref<Material>> loaded;
    for (const std::string& path : _materials) {
        if (Ref<Material> material = Resources::Load<Material>(path)) {
            loaded.push_back(std::move(material));
        } else {
            Log::Error("There is no material \"{}\" to warm up", path);
        }
    }
    std::vector<const Material*> materials;
    for (const Ref<Material>& material : loaded) {
        materials.push_back(material.Get());
    }
    FrameRenderer::Rehearse(materials);
}
