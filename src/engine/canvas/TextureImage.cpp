/*
 * Paints a texture, or what a camera renders into its target, as one quad over the element's
 * rectangle.
 */
#include "engine/canvas/TextureImage.h"

#include "engine/canvas/drawing/Painter.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"

namespace engine {

ENGINE_DESCRIBE(TextureImage, type) {
    type.Field("texture", &TextureImage::_texture).Field("camera", &TextureImage::_camera);
}

Ref<Texture> TextureImage::GetTexture() const {
    // A texture that is set wins over the camera. The camera's target is fetched on each call, so
    // a replaced one is picked up.
    return _texture || !_camera ? _texture : Ref<Texture>(_camera->TargetTexture());
}

void TextureImage::SetTexture(Ref<Texture> texture) {
    _texture = texture;
}

void TextureImage::Paint(Painter& painter) const {
    const Ref<Texture> texture = GetTexture();
    if (!texture) {
        return;
    }
    const Rect& rect = GetRect().LocalRect();
    std::vector<PaintVertex> vertices;
    for (const Vector2& uv : Painter::Corners({0, 0, 1, 1})) {
        // The corner serves as both texture coordinate and share of the rectangle: (1, 0) is
        // bottom right.
        vertices.push_back({{rect.Min() + rect.Size() * uv, 0}, uv, OpaqueColor()});
    }
    painter.Triangles(vertices, Painter::QUAD_INDICES, texture);
}

} // namespace engine
