#pragma once

#include "engine/canvas/Edges.h"
#include "engine/resources/Asset.h"

namespace engine {

class Texture;
struct Bitmap;

/// A picture from `content/pictures/` for the canvas. An SVG is drawn anew for each size at which it is shown.
class Sprite : public Asset {
    ENGINE_TYPE(Sprite, Asset)

public:
    Sprite();
    ~Sprite() override;

    /// Throws `ContentError`.
    static std::unique_ptr<Sprite> FromFile(const std::filesystem::path& file);

    /// In canvas units.
    Vector2 Size() const;
    /// The rim that keeps its size when the sprite is sliced.
    Edges Border() const;
    bool HasBorder() const { return Border().Total() != Vector2(0); }
    bool IsVector() const;

    /// The picture with about that many pixels, which should be in its own proportions.
    Bitmap Rasterise(Vector2Int size) const;

private:
    std::unique_ptr<Texture> _source;
};

} // namespace engine
