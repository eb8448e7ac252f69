/*
 * Turns the shapes of one graphic into triangles in screen pixels. The constructor settles the
 * transform, clip, tint and resolution that the drawing methods share. Those project their points,
 * ask the atlas for pictures at that resolution, and add the result to the batch, which draws it
 * later. A graphic that is upright and at rest is snapped to whole pixels; any other is placed
 * where it falls and filtered.
 */
#include "engine/canvas/drawing/Painter.h"

#include "engine/canvas/Graphic.h"
#include "engine/canvas/ScreenSpace.h"

namespace engine {
namespace {

constexpr float FAINTEST_ALPHA = 0.002f;
constexpr float SMALLEST_SCALE = 1e-4f;
// At a scale factor of 1, a scale that is off by this much shifts an edge 1000 units away by a
// fifth of a pixel.
constexpr float TOLERANCE = 2e-4f;
/// Layouts scale things by round numbers; any other scale is taken for a moment of an animation.
constexpr float RESTING_SCALE_STEP = 0.05f;
constexpr float MOVING_STEPS_PER_DOUBLING = 2;
/// Larger glyphs are magnified.
constexpr float LARGEST_GLYPH = 512;

Vector2 Perpendicular(Vector2 v) {
    return {-v.y, v.x};
}

/// Gives a polygon's outline a rim, one pixel wide and centred on it, in which it fades out.
void Feather(std::vector<CanvasBatch::Vertex>& vertices, std::vector<int>& indices) {
    // Limits how far a corner is pushed out. The divisor nears 0 where an outline doubles back,
    // and the rim would shoot off as a spike.
    constexpr float SHARPEST_MITRE = 0.25f;
    // A copy, as the loop moves the vertices inwards while later corners still need their
    // neighbours' first positions.
    const std::vector<CanvasBatch::Vertex> outline = vertices;
    const int count = static_cast<int>(outline.size());
    // Twice the area, negative for a counter-clockwise outline. Its sign turns the normals
    // outwards whichever way the points run.
    float winding = 0;
    for (int i = 0; i < count; ++i) {
        const Vector2 start = outline[0].position;
        winding += glm::dot(outline[i].position - start, Perpendicular(outline[(i + 1) % count].position - start));
    }
    for (int i = 0; i < count; ++i) {
        const int next = (i + 1) % count;
        const Vector2 here = outline[i].position;
        const Vector2 before = Perpendicular(Math::Normalised(here - outline[(i + count - 1) % count].position));
        const Vector2 after = Perpendicular(Math::Normalised(outline[next].position - here));
        // Moves both edges at the corner by the same distance: normals (-1, 0) and (0, 1) give
        // (-1, 1), which is halved below to half a pixel on each axis.
        const Vector2 mitre = (before + after) / std::max(1 + glm::dot(before, after), SHARPEST_MITRE);
        const Vector2 outwards = mitre * Math::Sign(winding) / 2.0f;
        vertices[i].position = here - outwards;
        // The outer copy of corner i lands at index count + i, and its zero colour is what the rim
        // fades to.
        vertices.push_back({here + outwards, outline[i].uv, {}});
        indices.insert(indices.end(), {i, next, count + next, i, count + next, count + i});
    }
}

} // namespace

Painter::Painter(const CanvasItem& item, Atlas& atlas, CanvasBatch& batch)
    : _atlas(atlas), _batch(batch), _toScreen(item.state.ToScreen(item.graphic->GetTransform())),
      _clip(item.state.clip), _tint(item.state.tint), _isAdditive(item.graphic->IsAdditive()) {
    _tint.a *= Math::Clamp01(item.graphic->Alpha()) * Math::Clamp01(item.graphic->RendererAlpha());
    if (item.state.zoom != 1) {
        _toScreen = Math::Compose({item.state.zoomShift, 0}, {}, Vector3(item.state.zoom)) * _toScreen;
    }
    // After the zoom, which changes the scale that is measured, and before the snapping, which
    // depends on the result.
    ChooseResolution(item.state.scaleFactor);
    if (_isExact) {
        // With its corner on a pixel, a graphic keeps its size in pixels as it moves.
        const Vector2 corner = ScreenSpace::Project(_toScreen, item.graphic->GetRect().LocalRect().Min());
        // Projecting divides by w, so the shift in pixels is multiplied by it first.
        _toScreen[3] += Vector4(glm::round(corner) - corner, 0, 0) * _toScreen[3].w;
    }
}

void Painter::ChooseResolution(float scaleFactor) {
    const float w = _toScreen[3].w;
    // Without the scale factor, a layout's scale of 1 measures as 1 in a window of any size.
    const Vector2 right = Vector2(_toScreen[0]) / w / scaleFactor;
    const Vector2 up = Vector2(_toScreen[1]) / w / scaleFactor;
    const float scale = std::max(glm::length(right), glm::length(up));
    if (!(w > 0 && scale > SMALLEST_SCALE)) {
        return;
    }
    const float resting = std::round(scale / RESTING_SCALE_STEP) * RESTING_SCALE_STEP;
    const bool isResting = std::abs(scale - resting) < TOLERANCE;
    // Rounds up, so a picture is shrunk rather than magnified, and a growing graphic needs few
    // sizes: 1.13 is not a multiple of 0.05 and becomes 2^0.5, about 1.41, with 1.13 as the least
    // that will do.
    const float stepped =
        std::exp2(std::ceil(std::log2(scale) * MOVING_STEPS_PER_DOUBLING) / MOVING_STEPS_PER_DOUBLING);
    _resolution = scaleFactor * (isResting ? resting : stepped);
    _leastResolution = isResting ? _resolution : scaleFactor * scale;
    _isUpright = std::abs(right.y) + std::abs(up.x) < TOLERANCE && _toScreen[0].w == 0 && _toScreen[1].w == 0;
    // One pixel of a patch then covers one pixel of the screen, which holds only without turning,
    // mirroring or uneven stretching.
    _isExact = _isUpright && isResting && right.x > 0 && std::abs(right.x - up.y) < TOLERANCE;
}

// `Box` and `Glyph` divide by the resolution, so this has to hold before they are called.
bool Painter::CanShow() const {
    return _tint.a > FAINTEST_ALPHA && _resolution > 0 && _clip.width > 0 && _clip.height > 0;
}

bool Painter::Sees(const Rect& area) const {
    return ScreenSpace::Project(_toScreen, area).Overlaps(_clip);
}

Patch Painter::SpritePatch(const Sprite& sprite, float scale) const {
    return _atlas.SpritePatch(sprite, scale * _resolution, scale * _leastResolution);
}

std::array<Vector2, 4> Painter::Corners(const Rect& area) {
    return {area.Min(), Vector2(area.x, area.Max().y), area.Max(), Vector2(area.Max().x, area.y)};
}

void Painter::Tile(const Rect& area, const Patch& patch, const Rect& part, Color color) {
    std::array<Vector2, 4> pixels = Corners(area);
    for (Vector2& corner : pixels) {
        corner = ToPixel(corner);
    }
    AddQuad(pixels, Rect::FromMinMax(patch.UvAt(part.Min()), patch.UvAt(part.Max())), patch.page, color);
}

void Painter::Polygon(std::span<const Vector2> points, const Rect& frame, const Patch& patch, Color color) {
    std::vector<CanvasBatch::Vertex> vertices;
    std::vector<int> indices;
    for (const Vector2& point : points) {
        const int index = static_cast<int>(vertices.size());
        if (index >= 2) {
            // A fan around the first point, which suits convex outlines: five points give (0, 1,
            // 2), (0, 2, 3) and (0, 3, 4).
            indices.insert(indices.end(), {0, index - 1, index});
        }
        const Vector2 uv = patch.UvAt((point - frame.Min()) / frame.Size());
        vertices.push_back({ScreenSpace::Project(_toScreen, point), uv, Blend(color)});
    }
    Feather(vertices, indices);
    _batch.Add({patch.page, nullptr, _clip}, vertices, indices);
}

void Painter::Box(const Rect& area, const Rect& frame, const Patch& patch, Color color) {
    // Slanted edges would show steps, so they get the faded rim of a polygon.
    if (!_isUpright) {
        Polygon(Corners(area), frame, patch, color);
        return;
    }
    // In shares of the frame: 50 to 100 in a frame from 0 to 200 is 0.25 to 0.5. Taken before a
    // hairline is widened, so that it still shows only its own part of the picture.
    const Vector2 from = (area.Min() - frame.Min()) / frame.Size();
    const Rect part = Rect::FromMinMax(from, from + area.Size() / frame.Size());
    // A hairline must not round away to nothing.
    const Vector2 size = glm::max(area.Size(), 1 / _resolution);
    Tile(Rect::FromMinMax(area.Min(), area.Min() + size), patch, part, color);
}

void Painter::Glyph(const Font& font, unsigned id, Vector2 pen, float size, float outline, Color color) {
    const float resolution = std::min(_resolution, LARGEST_GLYPH / size);
    const bool isExact = _isExact && resolution == _resolution;
    const Vector2 pixel = ScreenSpace::Project(_toScreen, pen);
    // Rounded before it is split into pixel and phase, so that the phase stays below 1: 10.3 gives
    // pixel 10 and phase 0.25, while 10.9 gives pixel 11 and phase 0.
    const float x = std::round(pixel.x * Atlas::GLYPH_PHASES) / Atlas::GLYPH_PHASES;
    const float phase = isExact ? x - std::floor(x) : 0;

    const Patch patch = _atlas.GlyphPatch(font, {id, size * resolution, outline * resolution, phase});
    // Without a page the quad would be filled with plain colour, a solid box in place of a blank
    // glyph or one that is still to be drawn.
    if (patch.page == 0) {
        return;
    }
    std::array<Vector2, 4> corners = Corners(Rect::FromMinMax(patch.offset, patch.offset + patch.size));
    for (Vector2& corner : corners) {
        // The corners are in the glyph's own pixels. An exact glyph uses them as they are; any
        // other is scaled back to units and projected.
        corner = isExact ? Vector2(std::floor(x), std::round(pixel.y)) + corner
                         : ScreenSpace::Project(_toScreen, pen + corner / resolution);
    }
    AddQuad(corners, patch.uv, patch.page, color);
}

void Painter::Triangles(std::span<const PaintVertex> vertices, std::span<const int> indices, const Texture* texture) {
    std::vector<CanvasBatch::Vertex> projected;
    projected.reserve(vertices.size());
    for (const PaintVertex& vertex : vertices) {
        // The division by w happens here and the shader passes on a w of 1, so texture coordinates
        // are interpolated without perspective.
        const Vector4 position = _toScreen * Vector4(vertex.position, 1);
        projected.push_back({Vector2(position) / position.w, vertex.uv, Blend(vertex.color)});
    }
    _batch.Add({0, texture, _clip}, projected, indices);
}

Vector2 Painter::ToPixel(Vector2 point) const {
    // The nudge keeps an edge that falls on half a pixel from flickering between its neighbours.
    constexpr float NUDGE = 0.01f;
    const Vector2 pixel = ScreenSpace::Project(_toScreen, point);
    // 10.499 and 10.501 both become 11. Anything that is not exact stays between pixels, as
    // rounding would make its motion jerky.
    return _isExact ? glm::round(pixel + NUDGE) : pixel;
}

std::array<std::uint8_t, 4> Painter::Blend(Color color) const {
    const Color tinted = color * _tint;
    // Premultiplies: white at an alpha of 0.5 becomes 0.5 in all four channels, or keeps its
    // colour with an alpha of 0 when it is to add light.
    return (tinted * tinted.a).WithAlpha(_isAdditive ? 0 : tinted.a).ToBytes();
}

void Painter::AddQuad(const std::array<Vector2, 4>& pixels, const Rect& uv, unsigned page, Color color) {
    // The pixels have to come in the order of `Corners` too, or the picture would be turned or
    // mirrored.
    const std::array<Vector2, 4> uvs = Corners(uv);
    const std::array<std::uint8_t, 4> blended = Blend(color);
    std::array<CanvasBatch::Vertex, 4> vertices;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i] = {pixels[i], uvs[i], blended};
    }
    _batch.Add({page, nullptr, _clip}, vertices, QUAD_INDICES);
}

} // namespace engine
