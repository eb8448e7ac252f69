#pragma once

#include "engine/Engine.h"

namespace engine {
class Material;
}

/// Materials that a scene does not show at once, to be made ready before the first moment that needs them.
class ShaderCollection : public Record {
    ENGINE_TYPE(ShaderCollection, Record)

public:
    /// Loads them, with their textures, and draws each once out of sight so that their shaders are built.
    void WarmUp() const;

private:
    std::vector<std::string> _materials;
};
