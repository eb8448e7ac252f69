/*
 * Adds up the members' lengths along one axis, then walks a cursor along it to place them. Members
 * with flex divide the room that the fixed ones leave; across the line, each is aligned or
 * stretched on its own.
 */
#include "engine/canvas/layout/LineLayout.h"

#include "engine/reflect/Describe.h"

namespace engine {

ENGINE_DESCRIBE(LineLayout, type) {
    type.Field("spacing", &LineLayout::_spacing)
        .Field("stretch", &LineLayout::_stretchesAcross)
        .Field("equal", &LineLayout::_sharesEqually);
}

ENGINE_DESCRIBE(HorizontalLayout, type) {}

ENGINE_DESCRIBE(VerticalLayout, type) {}

Vector2 LineLayout::ContentSize() const {
    const int across = 1 - _along;
    const std::vector<Member> members = Members();
    Vector2 size(0);
    for (const Member& member : members) {
        size[_along] += member.rect->Size()[_along] + (&member != &members.front() ? _spacing : 0);
        size[across] = std::max(size[across], member.rect->Size()[across]);
    }
    return size;
}

void LineLayout::Arrange() {
    const int across = 1 - _along;
    const std::vector<Member> members = Members();
    const Vector2 room = InnerSize();

    // Starts one gap short, as each member adds one: three of 100 with gaps of 10 give -10 + 330 =
    // 320.
    float fixedLength = -_spacing;
    float totalFlex = 0;
    for (const Member& member : members) {
        fixedLength += _spacing + (FlexOf(member) > 0 ? 0 : member.rect->Size()[_along]);
        totalFlex += FlexOf(member);
    }
    // Not below 0, so flexible members shrink to nothing when the fixed ones overflow.
    const float spare = totalFlex > 0 ? std::max(room[_along] - fixedLength, 0.0f) : 0;

    float cursor = AlignedStart(Vector2(fixedLength + spare))[_along];
    for (const Member& member : members) {
        Vector2 size = member.rect->Size();
        if (FlexOf(member) > 0) {
            // A spare length of 300 between flexes of 1 and 2 gives 100 and 200.
            size[_along] = spare * FlexOf(member) / totalFlex;
        }
        if (_stretchesAcross) {
            size[across] = room[across];
        }
        // Only the part across the line is kept from this; the cursor replaces the other.
        Vector2 start = AlignedStart(size);
        start[_along] = cursor;
        PlaceMember(*member.rect, start, size);
        cursor += size[_along] + _spacing;
    }
}

float LineLayout::FlexOf(const Member& member) const {
    // A member's own flex still counts when sharing equally, so a 2 gets twice the length of one
    // without.
    return _sharesEqually && member.flex <= 0 ? 1 : member.flex;
}

} // namespace engine
