/*
 * Derives a rectangle and a local position from anchors, pivot, anchored position and size delta.
 * The setters store their inputs and end in `Place`, which reads the parent's cached `_rect`,
 * writes this one's and passes a change on to the children. A parent must therefore hold its new
 * `_rect` before its children are placed.
 */
#include "engine/canvas/RectTransform.h"

#include "engine/reflect/Describe.h"

namespace engine {

ENGINE_DESCRIBE(RectTransform, type) {
    type.Property("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
        .Property("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
        .Property("pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
        .Property("at", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition)
        .Property("size", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta)
        .Shorthand("anchor", &RectTransform::SetAnchorPreset)
        .Shorthand("pin", &RectTransform::Pin)
        .Shorthand("margins", &RectTransform::SetMargins)
        .Shorthand("x", &RectTransform::SetAnchoredX)
        .Shorthand("y", &RectTransform::SetAnchoredY)
        .Shorthand("width", &RectTransform::SetWidth)
        .Shorthand("height", &RectTransform::SetHeight);
}

Ref<RectTransform> RectTransform::Create(std::string name, SceneObject* parent) {
    return &Of(*SceneObject::Create(std::move(name), parent, StaticType()));
}

RectTransform* RectTransform::Find(const SceneObject& object) {
    Transform& transform = object.GetTransform();
    // An exact type comparison is enough because the class is final, and it spares a dynamic cast.
    return typeid(transform) == typeid(RectTransform) ? static_cast<RectTransform*>(&transform) : nullptr;
}

RectTransform& RectTransform::Of(const SceneObject& object) {
    RectTransform* rect = Find(object);
    if (rect == nullptr) {
        throw std::logic_error(object.Path() + " has no rectangle");
    }
    return *rect;
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    SetAnchors(anchor, _anchorMax);
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    SetAnchors(_anchorMin, anchor);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min != _anchorMin || max != _anchorMax) {
        _anchorMin = min;
        _anchorMax = max;
        Place();
    }
}

void RectTransform::SetPivot(Vector2 pivot) {
    // `std::exchange` hands back the old pivot, so this stores the new one and compares the two in
    // one step.
    if (std::exchange(_pivot, pivot) != pivot) {
        Place();
    }
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    if (std::exchange(_anchoredPosition, position) != position) {
        Place();
    }
}

void RectTransform::SetLocalPosition(Vector3 position) {
    // Solves the sum in `Place` backwards, so that the next placement arrives at this same
    // position. The rectangle's size does not depend on the position, so the children need no
    // update.
    _anchoredPosition = Vector2(position) - AnchorPoint(ParentArea());
    Transform::SetLocalPosition(position);
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    if (std::exchange(_sizeDelta, sizeDelta) != sizeDelta) {
        Place();
    }
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    _sizeDelta = max - min;
    // The pivot lies at its share of the way between the two offsets. Offsets of 10 and -30 give a
    // size delta of -40 and, with a pivot of 0.5, a position of -10.
    _anchoredPosition = min + _sizeDelta * _pivot;
    Place();
}

void RectTransform::SetMargins(Edges margins) {
    const glm::bvec2 isStretched = glm::notEqual(_anchorMin, _anchorMax);
    // Chosen for each axis on its own: an axis whose anchors coincide keeps its offsets. The high
    // margins are negated because an inset from the upper right anchor points down and left.
    SetOffsets(glm::mix(OffsetMin(), margins.Low(), isStretched), glm::mix(OffsetMax(), -margins.High(), isStretched));
}

void RectTransform::SetSizeAlong(eAxis axis, float size) {
    const int i = static_cast<int>(axis);
    Vector2 sizeDelta = _sizeDelta;
    // In a parent 400 wide, anchors at 0.25 and 0.75 span 200, so a width of 150 needs a size
    // delta of -50.
    sizeDelta[i] = size - ParentArea().Size()[i] * (_anchorMax[i] - _anchorMin[i]);
    SetSizeDelta(sizeDelta);
}

void RectTransform::SetInsetFromEdge(eEdge edge, float inset, float size) {
    const int i = edge == eEdge::TOP || edge == eEdge::BOTTOM ? 1 : 0;
    const bool isHigh = edge == eEdge::TOP || edge == eEdge::RIGHT;
    _anchorMin[i] = _anchorMax[i] = isHigh ? 1 : 0;
    _sizeDelta[i] = size;
    // From the right with inset 10, size 100 and pivot 0.5 this gives -10 - 100 + 50 = -60; the
    // right side then lies at -60 + 50 = -10.
    _anchoredPosition[i] = (isHigh ? -inset - size : inset) + size * _pivot[i];
    Place();
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Vector2 min = _rect.Min();
    const Vector2 max = _rect.Max();
    return {TransformPoint({min, 0}), TransformPoint({min.x, max.y, 0}), TransformPoint({max, 0}),
            TransformPoint({max.x, min.y, 0})};
}

RectTransform* RectTransform::ParentRect() const {
    const SceneObject* parent = Owner().Parent();
    return parent != nullptr ? Find(*parent) : nullptr;
}

void RectTransform::OnParentChanged() {
    Place();
}

void RectTransform::SetAnchorPreset(Anchors anchors) {
    SetAnchors(anchors.min, anchors.max);
}

void RectTransform::Pin(Anchors anchors) {
    SetAnchorPreset(anchors);
    SetPivot(anchors.Middle());
}

Rect RectTransform::ParentArea() const {
    const RectTransform* parent = ParentRect();
    return parent != nullptr ? parent->_rect : Rect();
}

Vector2 RectTransform::AnchorPoint(const Rect& parent) const {
    // The reference point sits between the anchors at the pivot's share; where they coincide, the
    // pivot has no influence.
    return parent.Min() + parent.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

void RectTransform::Place() {
    const Rect parent = ParentArea();
    // The base version is called because the override would work out `_anchoredPosition` anew from
    // the result. Depth is not part of the layout and is kept.
    Transform::SetLocalPosition({AnchorPoint(parent) + _anchoredPosition, LocalPosition().z});

    const Vector2 size = parent.Size() * (_anchorMax - _anchorMin) + _sizeDelta;
    // Puts the pivot at zero: a width of 100 with a pivot of 0.25 reaches from -25 to 75.
    const Rect rect{-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
    // Children depend on this rectangle in local space alone, so a mere move ends here.
    if (std::exchange(_rect, rect) == rect) {
        return;
    }
    for (int i = 0; i < Owner().ChildCount(); ++i) {
        if (RectTransform* child = Find(Owner().Child(i))) {
            child->Place();
        }
    }
}

} // namespace engine
