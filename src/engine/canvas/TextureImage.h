#pragma once

#include "engine/canvas/Graphic.h"

namespace engine {

class Camera;
class Texture;

/// Shows a texture, such as the one that a camera draws into. Without one it shows nothing.
class TextureImage : public Graphic {
    ENGINE_TYPE(TextureImage, Graphic)

public:
    TextureImage() : Graphic(false) {}

    Ref<Texture> GetTexture() const;
    void SetTexture(Ref<Texture> texture);

    void Paint(Painter& painter) const override;

private:
    Ref<Texture> _texture;
    /// Whose target is shown when there is no texture.
    Ref<Camera> _camera;
};

} // namespace engine
