#pragma once

#include "engine/canvas/layout/ILayoutContent.h"
#include "engine/canvas/layout/LayoutController.h"

namespace engine {

/// Tells the layout group of its parent how to treat this child.
class LayoutItem : public Component {
    ENGINE_TYPE(LayoutItem, Component)

public:
    bool IsIgnored() const { return _isIgnored; }
    /// Above 0, the child's length in a row or column is this share of the room that the others leave.
    float Flex() const { return _flex; }

private:
    bool _isIgnored = false;
    float _flex = 0;
};

/// The base of the components that place their object's active children, which they anchor to its top left corner.
class LayoutGroup : public LayoutController, public ILayoutContent {
    ENGINE_TYPE(LayoutGroup, LayoutController)

public:
    const Edges& Padding() const { return _padding; }
    void SetPadding(Edges padding) { _padding = padding; }

    float PreferredWidth() const override { return ContentSize().x + _padding.Total().x; }
    float PreferredHeight() const override { return ContentSize().y + _padding.Total().y; }

protected:
    /// A child that takes part.
    struct Member {
        RectTransform* rect = nullptr;
        float flex = 0;
    };

    explicit LayoutGroup(Vector2 alignment) : _alignment{alignment, alignment} {}

    /// The room that the members need, without the padding.
    virtual Vector2 ContentSize() const = 0;
    std::vector<Member> Members() const;
    Vector2 InnerSize() const { return GetRect().Size() - _padding.Total(); }
    /// Where a block of that size starts when it is aligned, rightwards and downwards from the padding's corner.
    Vector2 AlignedStart(Vector2 size) const;
    void PlaceMember(RectTransform& member, Vector2 start, Vector2 size) const;

private:
    Edges _padding;
    Anchors _alignment;
};

} // namespace engine
