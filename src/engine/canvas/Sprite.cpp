/*
 * Wraps a texture as a canvas picture and produces its pixels at a requested size. Vector sources
 * are drawn at that size, others are copied or resampled.
 */
#include "engine/canvas/Sprite.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Texture.h"

#include <stb/stb_image_resize.h>

namespace engine {

ENGINE_DESCRIBE(Sprite, type) {
    type.LoadedFrom("pictures", {".svg", ".png", ".jpg"});
}

Sprite::Sprite() = default;
// Defined here, where `Texture` is complete, because the `unique_ptr` must be able to delete it.
Sprite::~Sprite() = default;

std::unique_ptr<Sprite> Sprite::FromFile(const std::filesystem::path& file) {
    auto sprite = std::make_unique<Sprite>();
    sprite->_source = Texture::FromFile(file);
    return sprite;
}

Vector2 Sprite::Size() const {
    return _source->Size();
}

bool Sprite::IsVector() const {
    return !_source->SvgText().empty();
}

Edges Sprite::Border() const {
    const Texture::Border& border = _source->GetBorder();
    return {border.left, border.top, border.right, border.bottom};
}

Bitmap Sprite::Rasterise(Vector2Int size) const {
    if (IsVector()) {
        return Bitmap::DrawSvg(_source->SvgText(), size);
    }
    const Bitmap& source = _source->Pixels();
    if (size == source.size) {
        return source;
    }
    constexpr int ALPHA_CHANNEL = 3;
    Bitmap resized = Bitmap::Blank(size);
    // Strides of 0 mean tightly packed rows. Naming the alpha channel weights colours by their
    // opacity, so that transparent pixels do not tint the edges.
    stbir_resize_uint8_generic(source.bytes.data(), source.size.x, source.size.y, 0, resized.bytes.data(), size.x,
                               size.y, 0, Bitmap::CHANNELS, ALPHA_CHANNEL, 0, STBIR_EDGE_CLAMP, STBIR_FILTER_CATMULLROM,
                               STBIR_COLORSPACE_LINEAR, nullptr);
    return resized;
}

} // namespace engine
