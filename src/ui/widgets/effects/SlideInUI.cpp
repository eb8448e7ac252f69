/*
 * Moves one coordinate of the rectangle towards a desired value, which the slide calls merely set.
 * Creation asks for the closed position, so a rectangle laid out elsewhere slides there first.
 */
#include "ui/widgets/effects/SlideInUI.h"

#include "engine/canvas/RectTransform.h"

ENGINE_DESCRIBE(SlideInUI, type) {
    type.Field("_xPosClosed", &SlideInUI::_xPosClosed)
        .Field("_xPosOpen", &SlideInUI::_xPosOpen)
        .Field("_sliderRect", &SlideInUI::_sliderRect)
        .Field("_useYPos", &SlideInUI::_useYPos)
        .Method("SlideImageIn", &SlideInUI::SlideImageIn)
        .Method("SlideImageOut", &SlideInUI::SlideImageOut);
}

void SlideInUI::OnFrame() {
    if (!_sliderRect) {
        return;
    }
    Vector2 position = _sliderRect->AnchoredPosition();
    float& coordinate = _useYPos ? position.y : position.x;
    // Read afresh each frame, so a move made by other code becomes the new starting point.
    _xPosActual = coordinate;
    if (_xPosActual != _xPosDesired) {
        // Stops exactly on the target, which lets the comparison above end the movement. A
        // distance of 300 takes 0.3 s.
        coordinate = Math::MoveTowards(_xPosActual, _xPosDesired, SPEED_SLIDE * Time::Delta());
        _sliderRect->SetAnchoredPosition(position);
    }
}
