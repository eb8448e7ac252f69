/*
 * Scrolls by changing the content's anchored position. Drags move it at once, while the wheel only
 * adds to a distance that is worked off later. `OnLateFrame` turns the frame's drag into velocity,
 * lets `Coast` move content that is not held, and then updates the scroll bar. `Measure` reads the
 * scroll position from the current placement each time, so no copy can go stale.
 */
#include "engine/canvas/ScrollView.h"

#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/ScrollBar.h"
#include "engine/core/Time.h"
#include "engine/reflect/Describe.h"

namespace engine {
namespace {

// The rates at which a remaining distance or difference fades, per second.
constexpr float SPRING_RATE = 12;
constexpr float OVERSHOOT_BRAKE_RATE = 30;
constexpr float WHEEL_RATE = 18;
constexpr float VELOCITY_FOLLOW_RATE = 20;

constexpr float RESTING_SPEED = 4;
constexpr float RESTING_DISTANCE = 0.5f;
/// Less than this beyond an end is rounding.
constexpr float NEGLIGIBLE_EXCESS = 0.01f;
/// How much of a drag beyond an end the content follows at first.
constexpr float STRETCH_SHARE = 0.45f;

/// The part of a distance that is covered in this time: all of it, once little is left.
float Approach(float distance, float rate, float seconds) {
    // The exponential makes the progress independent of the frame rate. At a rate of 18, a frame
    // of 1/60 s covers 1 - exp(-0.3), about 26%.
    return std::abs(distance) < RESTING_DISTANCE ? distance : distance * (1 - std::exp(-rate * seconds));
}

} // namespace

ENGINE_DESCRIBE(ScrollView, type) {
    type.Field("content", &ScrollView::_content)
        .Field("viewport", &ScrollView::_viewport)
        .Field("scrollBar", &ScrollView::_scrollBar)
        .Field("axis", &ScrollView::_axis)
        .Field("limit", &ScrollView::_limit)
        .Field("inertia", &ScrollView::_hasInertia)
        .Field("deceleration", &ScrollView::_deceleration)
        .Field("wheelStep", &ScrollView::_wheelStep);
}

float ScrollView::NormalisedPosition() const {
    const Travel travel = Measure();
    return travel.range > 0 ? travel.position / travel.range : 0;
}

void ScrollView::SetNormalisedPosition(float position) {
    const Travel travel = Measure();
    // Moving the content up the axis lowers the scroll position. From 100 in a range of 400, a
    // target of 0.5 gives 100 - 200 = -100, which leads to 200.
    MoveContent(travel.position - position * travel.range);
    StopMovement();
}

void ScrollView::StopMovement() {
    _velocity = 0;
    _wheelDistanceLeft = 0;
}

void ScrollView::OnPotentialDrag(const PointerEvent&) {
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    _isHeld = true;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // Both ends of the movement go through the viewport's plane, so the content keeps up with the
    // pointer when the canvas is scaled or tilted.
    const auto from = ScreenSpace::ScreenToLocal(Viewport(), event.position - event.delta);
    const auto to = ScreenSpace::ScreenToLocal(Viewport(), event.position);
    if (!_isHeld || !from || !to) {
        return;
    }
    float distance = (*to - *from)[AxisIndex()];
    const Travel before = Measure();
    const float excess = Travel{before.position - distance, before.range}.Excess();
    if (_limit == eScrollLimit::CLAMPED) {
        // At position 10, a drag of 30 would lead to -20; adding that excess leaves 10, which ends
        // exactly at 0.
        distance += excess;
    } else if (_limit == eScrollLimit::ELASTIC && std::abs(excess) > std::abs(before.Excess())) {
        // The slack shrinks from 1 at the end to 0 at half a view beyond it, where the content
        // stops following. Only movement further out is damped: 100 from the very end becomes 100
        // - 55 = 45.
        const float slack = Math::Clamp01(1 - 2 * std::abs(before.Excess()) / Viewport().Size()[AxisIndex()]);
        distance += (excess - before.Excess()) * (1 - STRETCH_SHARE * slack);
    }
    MoveContent(distance);
    _draggedThisFrame += distance;
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    _isHeld = false;
}

void ScrollView::OnWheel(const PointerEvent& event) {
    // Turning towards the player reads on: downwards, or to the right.
    const float notches = _axis == eAxis::VERTICAL ? -event.wheel.y : event.wheel.y - event.wheel.x;
    _velocity = 0;
    _wheelDistanceLeft += notches * _wheelStep;
}

void ScrollView::OnEnable() {
    if (_scrollBar) {
        _scrollBar->OnMoved.Subscribe(this, &ScrollView::SetNormalisedPosition);
    }
}

void ScrollView::OnDisable() {
    if (_scrollBar) {
        _scrollBar->OnMoved.Unsubscribe(this, &ScrollView::SetNormalisedPosition);
    }
    // Clears the hold so that the view can coast when it is enabled again, even if no end of the
    // drag arrives.
    _isHeld = false;
    StopMovement();
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::UnscaledDelta();
    if (!_content || seconds <= 0) {
        return;
    }
    const float dragged = std::exchange(_draggedThisFrame, 0.0f);
    // The second condition catches a drag that was released before this frame's update.
    if (_hasInertia && (_isHeld || dragged != 0)) {
        // While the content is held still the velocity fades towards zero, so letting go after a
        // pause does not fling it.
        _velocity += Approach(dragged / seconds - _velocity, VELOCITY_FOLLOW_RATE, seconds);
    }
    if (!_isHeld) {
        Coast(seconds);
    }
    if (_scrollBar) {
        const float view = Viewport().Size()[AxisIndex()];
        // The content's length is the view plus the range: a view of 200 with a range of 400 shows
        // a third.
        _scrollBar->Show(_axis, NormalisedPosition(), view > 0 ? view / (view + Measure().range) : 1);
    }
}

ScrollView::Travel ScrollView::Measure() const {
    if (!_content) {
        return {};
    }
    // Through local placements, which stay exact and defined however the screen is scaled.
    Matrix4 toView(1);
    const RectTransform& view = Viewport();
    for (const Transform* each = _content; each != nullptr && each != &view; each = each->Parent()) {
        toView = Math::Compose(each->LocalPosition(), each->LocalRotation(), each->LocalScale()) * toView;
    }
    const int i = AxisIndex();
    const Rect content = ScreenSpace::Project(toView, _content->LocalRect());
    // Positive when the content is smaller than the view. With 100 to spare and a pivot of 0.5,
    // the content is at position 0 when 50 is free on either side.
    const float spare = view.Size()[i] - content.Size()[i];
    // Content that is smaller than the view rests where its pivot puts it.
    const float start = content.Min()[i] - std::max(spare, 0.0f) * _content->Pivot()[i];
    return {view.LocalRect().Min()[i] - start, std::max(-spare, 0.0f)};
}

void ScrollView::MoveContent(float distance) {
    if (_content && distance != 0) {
        Vector2 position = _content->AnchoredPosition();
        position[AxisIndex()] += distance;
        _content->SetAnchoredPosition(position);
    }
}

void ScrollView::Coast(float seconds) {
    const float wheeled = Approach(_wheelDistanceLeft, WHEEL_RATE, seconds);
    _wheelDistanceLeft -= wheeled;
    // The power makes the decay follow time, not frames: a share of 0.135 a second leaves about
    // 0.37 after half a second.
    _velocity = std::abs(_velocity) < RESTING_SPEED ? 0 : _velocity * std::pow(_deceleration, seconds);
    MoveContent(_velocity * seconds + wheeled);

    // Measured after the move above, so that an overshoot is dealt with in the same frame.
    const float excess = _limit != eScrollLimit::NONE ? Measure().Excess() : 0;
    if (std::abs(excess) < NEGLIGIBLE_EXCESS) {
        return;
    }
    // The wheel stops dead at an end, even with an elastic limit, and what is left of its distance
    // is dropped.
    if (_limit == eScrollLimit::CLAMPED || wheeled != 0) {
        MoveContent(excess);
        StopMovement();
    } else {
        MoveContent(Approach(excess, SPRING_RATE, seconds));
        _velocity -= Approach(_velocity, OVERSHOOT_BRAKE_RATE, seconds);
    }
}

} // namespace engine
