#pragma once

#include "engine/canvas/CanvasItems.h"
#include "engine/canvas/drawing/Atlas.h"
#include "engine/canvas/drawing/CanvasBatch.h"

namespace engine {

/// A corner of a triangle, in a graphic's own space.
struct PaintVertex {
    Vector3 position;
    Vector2 uv;
    Color color;
};

/// What one graphic draws with. It takes positions in the graphic's own space, and applies the inherited tint, opacity
/// and clip. What stands upright and at rest is put on whole pixels; what is turned gets soft edges.
class Painter {
public:
    Painter(const CanvasItem& item, Atlas& atlas, CanvasBatch& batch);

    /// False when the graphic is transparent, scaled to nothing or behind the camera.
    bool CanShow() const;
    /// Whether any of an area lies within the clip.
    bool Sees(const Rect& area) const;
    /// The pixels per unit for which pictures are made.
    float Resolution() const { return _resolution; }
    void SetAdditive(bool isAdditive) { _isAdditive = isAdditive; }

    /// For a sprite that is shown at `scale` units per unit of its own.
    Patch SpritePatch(const Sprite& sprite, float scale) const;

    /// Shows a part of a picture, given in shares of it, with hard edges that meet those of its neighbours.
    void Tile(const Rect& area, const Patch& patch, const Rect& part, Color color);
    /// Shows what lies within a polygon, all of which can be seen from its first point, of a picture that fills
    /// `frame`.
    void Polygon(std::span<const Vector2> points, const Rect& frame, const Patch& patch, Color color);
    /// The same for a rectangle.
    void Box(const Rect& area, const Rect& frame, const Patch& patch, Color color);
    /// `size` and `outline` are in units.
    void Glyph(const Font& font, unsigned id, Vector2 pen, float size, float outline, Color color);
    /// `texture` may be null.
    void Triangles(std::span<const PaintVertex> vertices, std::span<const int> indices, const Texture* texture);

    /// The corners of a rectangle, clockwise from the bottom left, and the two triangles between four such corners.
    static std::array<Vector2, 4> Corners(const Rect& area);
    static constexpr std::array<int, 6> QUAD_INDICES{0, 1, 2, 0, 2, 3};

private:
    void ChooseResolution(float scaleFactor);
    Vector2 ToPixel(Vector2 point) const;
    std::array<std::uint8_t, 4> Blend(Color color) const;
    void AddQuad(const std::array<Vector2, 4>& pixels, const Rect& uv, unsigned page, Color color);

    Atlas& _atlas;
    CanvasBatch& _batch;
    Matrix4 _toScreen;
    Rect _clip;
    Color _tint;
    bool _isAdditive;
    float _resolution = 0;
    /// What the graphic needs at its present scale, which an animation's `_resolution` rounds up.
    float _leastResolution = 0;
    bool _isUpright = false;
    /// Whether a picture's pixels fall exactly on the screen's.
    bool _isExact = false;
};

} // namespace engine
