#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Sprite.h"

namespace engine {

/// How a sprite takes up a rectangle. STRETCH slices one that has a border; SIMPLE never does. CONTAIN and COVER keep
/// its proportions, within the rectangle or cut to it.
enum class eImageFit { STRETCH, SIMPLE, CONTAIN, COVER };

/// The way in which a partly filled image grows. The round ones start at the top.
enum class eImageFill { NONE, RIGHTWARDS, LEFTWARDS, UPWARDS, DOWNWARDS, CLOCKWISE, ANTICLOCKWISE };

/// Shows a sprite, tinted by its colour; without one, a rectangle of that colour.
class Image : public Graphic {
    ENGINE_TYPE(Image, Graphic)

public:
    Image() : Graphic(true) {}

    Ref<Sprite> GetSprite() const { return _sprite; }
    void SetSprite(Ref<Sprite> sprite) { _sprite = sprite; }
    void SetFit(eImageFit fit) { _fit = fit; }
    void SetFill(eImageFill fill) { _fill = fill; }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Math::Clamp01(amount); }
    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

    void Paint(Painter& painter) const override;

private:
    const Sprite* ShownSprite() const;
    Rect PictureArea(const Sprite* sprite) const;
    Rect FilledPart(const Rect& area) const;
    float SliceScale(const Sprite& sprite) const;
    void PaintSliced(Painter& painter, const Sprite& sprite) const;
    void PaintWhole(Painter& painter, const Sprite* sprite) const;

    Ref<Sprite> _sprite;
    Ref<Sprite> _disabledSprite;
    eImageFit _fit = eImageFit::STRETCH;
    float _borderScale = 1;
    eImageFill _fill = eImageFill::NONE;
    float _fillAmount = 1;
    float _fillStartAngle = 0;
};

} // namespace engine
