#include "run/ShaderCollection.h"

#include "engine/render/Material.h"

ENGINE_DESCRIBE(ShaderCollection, type) {
    type.Field("_materials", &ShaderCollection::_materials);
}

void ShaderCollection::WarmUp() const {
    for (const std::string& path : _materials) {
        if (!Resources::Load<Material>(path)) {
            Log::Error("There is no material \"{}\" to warm up", path);
        }
    }
}
