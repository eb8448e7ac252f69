#pragma once

#include "engine/Engine.h"
#include "engine/render/Texture.h"

/// A texture that is either loaded with its owner or by path when it is first needed.
class ResourceLoadedTexture {
    ENGINE_STRUCT(ResourceLoadedTexture)

public:
    Ref<Texture> _pTexture() const;
    /// Does not check that the path leads anywhere.
    bool _pIsValid() const { return _preLoadedTexture || !_resourcePath.empty(); }
    std::string ToString() const { return _preLoadedTexture ? _preLoadedTexture->Name() : _resourcePath; }

private:
    std::string _resourcePath;
    Ref<Texture> _preLoadedTexture;
};
