/*
 * The preloaded texture wins over the path; with neither set, the empty reference is returned and
 * nothing is loaded.
 */
#include "foundation/storage/ResourceLoadedTexture.h"

ENGINE_DESCRIBE(ResourceLoadedTexture, type) {
    type.Field("_resourcePath", &ResourceLoadedTexture::_resourcePath)
        .Field("_preLoadedTexture", &ResourceLoadedTexture::_preLoadedTexture);
}

Ref<Texture> ResourceLoadedTexture::_pTexture() const {
    return _preLoadedTexture || _resourcePath.empty() ? _preLoadedTexture : Resources::Load<Texture>(_resourcePath);
}
