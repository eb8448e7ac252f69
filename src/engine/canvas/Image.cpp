/*
 * Paints a sprite, or a plain rectangle, in one of two ways. Paint leaves early when nothing would
 * show, then chooses the sprite. A stretched one with a border and no round fill goes to
 * PaintSliced, the rest to PaintWhole. Both reduce the area by the fill amount, ask the painter
 * for a patch at a scale that suits the shown size, and pass an opaque colour, since the painter
 * applies the opacity.
 */
#include "engine/canvas/Image.h"

#include "engine/canvas/Control.h"
#include "engine/canvas/drawing/Painter.h"
#include "engine/reflect/Describe.h"

namespace engine {
namespace {

constexpr float FULL_TURN = 360;
constexpr float QUARTER_TURN = 90;
/// A stretched sprite is made this much finer than its less stretched side needs, at most.
constexpr float MOST_OVERSAMPLING = 1.5f;

bool IsRound(eImageFill fill) {
    return fill == eImageFill::CLOCKWISE || fill == eImageFill::ANTICLOCKWISE;
}

/// Where a ray from the middle leaves the area. The angle counts clockwise from the top.
Vector2 RimPoint(const Rect& area, float degrees) {
    const Vector2 direction(std::sin(degrees * Math::DEG_TO_RAD), std::cos(degrees * Math::DEG_TO_RAD));
    // Dividing by the larger part puts the direction on the edge of a square, which half the size
    // then stretches to the area. So 45 degrees meets the corner whatever the proportions: in an
    // area of 200 by 100 it lies at (100, 50) from the middle.
    return area.Centre() + area.Size() / 2.0f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

// The outline runs from the middle to the rim, along it clockwise, and ends at the last rim point.
// The rim is straight between corners, so only the corners passed on the way are added. It needs
// from to be no greater than to.
std::vector<Vector2> Sector(const Rect& area, float from, float to) {
    std::vector<Vector2> points{area.Centre(), RimPoint(area, from)};
    // Corners lie at 45 degrees plus quarter turns, and this is the first one after the start: 0
    // gives 45, 60 gives 135, and -90 gives -45.
    const float firstCorner = (std::floor(from / QUARTER_TURN + 0.5f) + 0.5f) * QUARTER_TURN;
    for (float corner = firstCorner; corner < to; corner += QUARTER_TURN) {
        points.push_back(RimPoint(area, corner));
    }
    points.push_back(RimPoint(area, to));
    return points;
}

} // namespace

ENGINE_DESCRIBE(Image, type) {
    type.Field("sprite", &Image::_sprite)
        .Field("disabledSprite", &Image::_disabledSprite)
        .Field("fit", &Image::_fit)
        .Field("borderScale", &Image::_borderScale)
        .Field("fill", &Image::_fill)
        .Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount)
        .Field("fillStartAngle", &Image::_fillStartAngle);
}

void Image::SetNativeSize() {
    if (_sprite) {
        RectTransform& rect = GetRect();
        // Both anchors are put on one point, so that the size delta alone decides the size.
        rect.SetAnchorMax(rect.AnchorMin());
        rect.SetSizeDelta(_sprite->Size());
    }
}

void Image::Paint(Painter& painter) const {
    const Rect& rect = GetRect().LocalRect();
    // The amount counts only with a fill direction; at NONE, an amount of 0 hides nothing.
    const bool isEmpty = rect.width <= 0 || rect.height <= 0 || (_fill != eImageFill::NONE && _fillAmount <= 0);
    if (isEmpty || !painter.Sees(rect)) {
        return;
    }
    const Sprite* sprite = ShownSprite();
    if (sprite != nullptr && sprite->HasBorder() && _fit == eImageFit::STRETCH && !IsRound(_fill)) {
        PaintSliced(painter, *sprite);
    } else {
        PaintWhole(painter, sprite);
    }
}

const Sprite* Image::ShownSprite() const {
    // The search through the parents is made only when there is a disabled sprite to show.
    const Ref<Control> control = _disabledSprite ? Owner().GetComponentInParent<Control>() : Ref<Control>();
    // This asks for the control's own switch, so a lock by a canvas group does not change the
    // picture.
    return control && !control->IsInteractable() ? _disabledSprite : _sprite;
}

Rect Image::PictureArea(const Sprite* sprite) const {
    const Rect& rect = GetRect().LocalRect();
    if (sprite == nullptr || _fit == eImageFit::STRETCH || _fit == eImageFit::SIMPLE) {
        return rect;
    }
    const Vector2 ratio = rect.Size() / sprite->Size();
    // A sprite of 100 by 50 in a rectangle of 200 by 200 has the ratios 2 and 4. CONTAIN makes it
    // 200 by 100; COVER makes it 400 by 200, which reaches beyond the rectangle.
    const float scale = _fit == eImageFit::CONTAIN ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
    const Vector2 half = sprite->Size() * scale / 2.0f;
    return Rect::FromMinMax(rect.Centre() - half, rect.Centre() + half);
}

Rect Image::FilledPart(const Rect& area) const {
    const Vector2 filled = area.Size() * _fillAmount;
    switch (_fill) {
    case eImageFill::RIGHTWARDS:
        return {area.x, area.y, filled.x, area.height};
    case eImageFill::LEFTWARDS:
        // The right edge stays put: a quarter of a width of 200 starts at 150 and is 50 wide.
        return {area.Max().x - filled.x, area.y, filled.x, area.height};
    case eImageFill::UPWARDS:
        return {area.x, area.y, area.width, filled.y};
    case eImageFill::DOWNWARDS:
        return {area.x, area.Max().y - filled.y, area.width, filled.y};
    default:
        return area;
    }
}

float Image::SliceScale(const Sprite& sprite) const {
    const Vector2 size = GetRect().Size();
    const Vector2 border = sprite.Border().Total();
    // A strip has ends on one axis only. It is scaled as a whole by the other, so that its ends keep their slant.
    if (border.y == 0) {
        return size.y / sprite.Size().y;
    }
    if (border.x == 0) {
        return size.x / sprite.Size().x;
    }
    // Borders shrink when the rectangle cannot hold them: a total of 40 across in a width of 20
    // allows a scale of 0.5 at most.
    return std::min({_borderScale, size.x / border.x, size.y / border.y});
}

void Image::PaintSliced(Painter& painter, const Sprite& sprite) const {
    // A partly filled bar is made shorter rather than cut, so that it keeps both its ends.
    const Rect area = FilledPart(GetRect().LocalRect());
    const float scale = SliceScale(sprite);
    const Patch patch = painter.SpritePatch(sprite, scale);
    const Vector2 pixels = patch.size;
    // Borders become shares of the patch, rounded to whole pixels so that no slice begins within
    // one. A border of 10 in a sprite of 64, on a patch 100 pixels wide, is 15.6 pixels, so 16 and
    // a share of 0.16.
    const Vector2 low = glm::round(sprite.Border().Low() / sprite.Size() * pixels) / pixels;
    const Vector2 high = glm::round(sprite.Border().High() / sprite.Size() * pixels) / pixels;

    const Vector2 natural = sprite.Size() * scale;
    // Opposite borders must not overlap in a short bar. With shares of 0.25 each, a natural width
    // of 80 and an area 30 wide, this gives 60, so each end is 15 and the middle vanishes. The
    // lower bound avoids a division by zero on an axis without borders.
    const Vector2 shown = glm::min(natural, area.Size() / glm::max(low + high, 1.0f / pixels));
    const std::array lines{area.Min(), area.Min() + low * shown, area.Max() - high * shown, area.Max()};
    const std::array shares{Vector2(0), low, 1.0f - high, Vector2(1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect tile = Rect::FromMinMax({lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y});
            const Rect part = Rect::FromMinMax({shares[x].x, shares[y].y}, {shares[x + 1].x, shares[y + 1].y});
            if (tile.width > 0 && tile.height > 0) {
                painter.Tile(tile, patch, part, OpaqueColor());
            }
        }
    }
}

void Image::PaintWhole(Painter& painter, const Sprite* sprite) const {
    const Rect frame = PictureArea(sprite);
    // The picture is still mapped onto the whole frame, so a covering one is cut at the rectangle
    // rather than squeezed into it.
    const Rect area = _fit == eImageFit::COVER ? GetRect().LocalRect() : frame;
    Patch patch;
    if (sprite != nullptr) {
        const Vector2 ratio = frame.Size() / sprite->Size();
        // The more stretched side sets the scale, within the limit: ratios of 1.2 and 1 give 1.2,
        // but 3 and 1 give 1.5.
        const float scale = std::min(std::max(ratio.x, ratio.y), std::min(ratio.x, ratio.y) * MOST_OVERSAMPLING);
        patch = painter.SpritePatch(*sprite, scale);
    }
    if (IsRound(_fill) && _fillAmount < 1) {
        const float sweep = _fillAmount * FULL_TURN;
        // An anticlockwise fill moves its start back and still runs clockwise, as Sector needs.
        // From 0 with an amount of 0.25, it covers -90 to 0.
        const float from = _fill == eImageFill::CLOCKWISE ? _fillStartAngle : _fillStartAngle - sweep;
        painter.Polygon(Sector(area, from, from + sweep), frame, patch, OpaqueColor());
    } else {
        painter.Box(FilledPart(area), frame, patch, OpaqueColor());
    }
}

} // namespace engine
