#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/pointer/PointerHandlers.h"

namespace engine {

class ScrollBar;

/// What happens at the content's ends: it springs back, it stops, or nothing does.
enum class eScrollLimit { ELASTIC, CLAMPED, NONE };

/// Moves a content rectangle within a viewport, by dragging, inertia and the wheel, on unscaled time. Code may write
/// the content's position at any time; the velocity survives that. Add a `RectMask` to cut the content off.
class ScrollView : public CanvasElement, public IDragHandler, public IWheelHandler {
    ENGINE_TYPE(ScrollView, CanvasElement)

public:
    Ref<RectTransform> Content() const { return _content; }
    void SetContent(Ref<RectTransform> content) { _content = content; }
    /// The view's own rectangle, unless another is set.
    RectTransform& Viewport() const { return _viewport ? *_viewport : GetRect(); }
    void SetViewport(Ref<RectTransform> viewport) { _viewport = viewport; }
    eAxis ScrollAxis() const { return _axis; }
    void SetScrollAxis(eAxis axis) { _axis = axis; }
    void SetLimit(eScrollLimit limit) { _limit = limit; }

    /// Along its axis: 0 shows the content's left or bottom end, 1 its right or top end. Setting it stops the motion.
    float NormalisedPosition() const;
    void SetNormalisedPosition(float position);
    /// Of the content, in units a second.
    float Velocity() const { return _velocity; }
    void SetVelocity(float velocity) { _velocity = velocity; }
    void StopMovement();

    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    /// How far the content is scrolled from its lower end, and how far it can be, in the viewport's units.
    struct Travel {
        float position = 0;
        float range = 0;

        float Excess() const { return position - Math::Clamp(position, 0, range); }
    };

    int AxisIndex() const { return static_cast<int>(_axis); }
    Travel Measure() const;
    void MoveContent(float distance);
    void Coast(float seconds);

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    Ref<ScrollBar> _scrollBar;
    eAxis _axis = eAxis::VERTICAL;
    eScrollLimit _limit = eScrollLimit::ELASTIC;
    bool _hasInertia = true;
    /// The share of the velocity that is left after a second.
    float _deceleration = 0.135f;
    float _wheelStep = 160;

    float _velocity = 0;
    bool _isHeld = false;
    float _draggedThisFrame = 0;
    float _wheelDistanceLeft = 0;
};

} // namespace engine
