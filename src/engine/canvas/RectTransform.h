#pragma once

#include "engine/canvas/Anchors.h"
#include "engine/canvas/Edges.h"
#include "engine/scene/Transform.h"

#include <array>

namespace engine {

enum class eAxis { HORIZONTAL, VERTICAL };
enum class eEdge { LEFT, RIGHT, TOP, BOTTOM };

/// A transform with a rectangle that hangs in its parent's, y up. Everything about it and the rectangles below it
/// reads correctly straight after a write, also on inactive objects. A new one is stretched over its parent.
class RectTransform final : public Transform {
    ENGINE_TYPE(RectTransform, Transform)

public:
    /// A new, active object with a rectangle.
    static Ref<RectTransform> Create(std::string name, SceneObject* parent);
    /// The rectangle of an object, or of a component's object. These throw when it has a plain transform.
    static RectTransform& Of(const SceneObject& object);
    static RectTransform& Of(const Component& component) { return Of(component.Owner()); }
    /// Null for a plain transform.
    static RectTransform* Find(const SceneObject& object);

    // Changing the anchors or the pivot keeps the anchored position and the size delta, so the rectangle moves.

    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot);

    /// The pivot's distance from the anchors.
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 position);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, _anchoredPosition.y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({_anchoredPosition.x, y}); }
    void SetLocalPosition(Vector3 position) override;

    /// How much larger the rectangle is than the span of its anchors: its size, when it is not stretched.
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 sizeDelta);
    /// From the lower left anchor to the lower left corner.
    Vector2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
    /// From the upper right anchor to the upper right corner.
    Vector2 OffsetMax() const { return _anchoredPosition + _sizeDelta * (1.0f - _pivot); }
    void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vector2 min, Vector2 max);
    /// Sets the offsets of the axes that are stretched.
    void SetMargins(Edges margins);

    /// In the object's own space, where the pivot is at zero.
    const Rect& LocalRect() const { return _rect; }
    Vector2 Size() const { return _rect.Size(); }
    float Width() const { return _rect.width; }
    float Height() const { return _rect.height; }
    /// These give it that size with the anchors that it has.
    void SetSizeAlong(eAxis axis, float size);
    void SetWidth(float width) { SetSizeAlong(eAxis::HORIZONTAL, width); }
    void SetHeight(float height) { SetSizeAlong(eAxis::VERTICAL, height); }
    /// Anchors it to one side of its parent, at a distance from that side.
    void SetInsetFromEdge(eEdge edge, float inset, float size);

    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;
    /// Null when the parent has none.
    RectTransform* ParentRect() const;

private:
    void OnParentChanged() override;
    void SetAnchorPreset(Anchors anchors);
    void Pin(Anchors anchors);
    Rect ParentArea() const;
    Vector2 AnchorPoint(const Rect& parent) const;
    void Place();

    Vector2 _anchorMin{0};
    Vector2 _anchorMax{1};
    Vector2 _pivot{0.5f};
    Vector2 _anchoredPosition{0};
    Vector2 _sizeDelta{0};
    Rect _rect;
};

} // namespace engine
