#pragma once

#include "engine/canvas/Edges.h"
#include "engine/resources/Asset.h"

namespace engine {

struct Bitmap;

/// A picture from `content/pictures/` for the canvas. An SVG is drawn anew for each size at which it is shown.
class Sprite : public Asset {
    ENGINE_TYPE(Sprite, Asset)

public:
    /// Throws `ContentError`.
    static std::unique_ptr<Sprite> FromFile(const std::filesystem::path& file);

    /// In canvas units.
    Vector2 Size() const { return _size; }
    /// The rim that keeps its size when the sprite is sliced.
    const Edges& Border() const { return _border; }
    bool HasBorder() const { return _border.Total() != Vector2(0); }
    bool IsVector() const { return _isVector; }

    /// The picture at that many pixels per unit.
    Bitmap Rasterise(float scale) const;

private:
    void ReadSvgHeader();

    std::string _fileBytes;
    Vector2 _size{0};
    Edges _border;
    bool _isVector = false;
};

} // namespace engine
