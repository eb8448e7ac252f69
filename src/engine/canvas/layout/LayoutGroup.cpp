/*
 * Gathers the children that take part in a layout, and turns the starts and sizes that derived
 * layouts work out into anchored rectangles. Starts run rightwards and downwards from the
 * padding's corner; `PlaceMember` turns them into positions whose y points up.
 */
#include "engine/canvas/layout/LayoutGroup.h"

#include "engine/reflect/Describe.h"

namespace engine {
namespace {

constexpr Vector2 TOP_LEFT{0, 1};

/// Asked for every child in every frame, so it spares itself the general search.
const LayoutItem* ItemOn(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        // Only this exact type matches, not one derived from it.
        if (&component->GetType() == &LayoutItem::StaticType()) {
            return static_cast<const LayoutItem*>(component.get());
        }
    }
    return nullptr;
}

} // namespace

ENGINE_DESCRIBE(LayoutItem, type) {
    type.Field("ignored", &LayoutItem::_isIgnored).Field("flex", &LayoutItem::_flex);
}

ENGINE_DESCRIBE(LayoutGroup, type) {
    type.Field("padding", &LayoutGroup::_padding).Field("align", &LayoutGroup::_alignment);
}

std::vector<LayoutGroup::Member> LayoutGroup::Members() const {
    std::vector<Member> members;
    members.reserve(Owner().ChildCount());
    for (int i = 0; i < Owner().ChildCount(); ++i) {
        const SceneObject& child = Owner().Child(i);
        RectTransform* rect = child.IsActiveSelf() ? RectTransform::Find(child) : nullptr;
        const LayoutItem* item = rect != nullptr ? ItemOn(child) : nullptr;
        if (rect != nullptr && (item == nullptr || !item->IsIgnored())) {
            members.push_back({rect, item != nullptr ? item->Flex() : 0});
        }
    }
    return members;
}

Vector2 LayoutGroup::AlignedStart(Vector2 size) const {
    // The share of the spare room that goes before the block. Centred, 300 of room and a block of
    // 100 give 200 * 0.5 = 100. A block larger than the room gets a start of 0 or less.
    return (InnerSize() - size) * glm::abs(_alignment.Middle() - TOP_LEFT);
}

void LayoutGroup::PlaceMember(RectTransform& member, Vector2 start, Vector2 size) const {
    const Vector2 corner(_padding.left + start.x, -_padding.top - start.y);
    member.SetAnchors(TOP_LEFT, TOP_LEFT);
    member.SetSizeDelta(size);
    // The position is that of the pivot, so a pivot in the middle of 100 by 40 moves it by (50,
    // -20) from the corner.
    member.SetAnchoredPosition(corner + size * (member.Pivot() - TOP_LEFT));
}

} // namespace engine
