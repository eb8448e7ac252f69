#pragma once

#include "engine/Engine.h"
#include "engine/canvas/RectTransform.h"

namespace engine {
class ScrollView;
} // namespace engine

class PrefabPool;

namespace BraskoEngine {

/// Shows a long list of equal entries in a scroll view, with pooled copies for those near the visible part only. It
/// builds "ScrollRect/Content" below itself, unless it is given them.
class ScrollingPooledListBase : public Component {
    ENGINE_TYPE(ScrollingPooledListBase, Component)

public:
    /// Knows what the entries show. Its two calls bracket every use of a copy.
    class IOwner {
    public:
        virtual ~IOwner() = default;
        virtual int _pElementCount() const = 0;
        virtual void InitialiseElementUI(SceneObject& element, int index) = 0;
        virtual void UninitialiseElementUI(SceneObject& element, int index) = 0;
    };

    static constexpr Vector2 VECTOR2_CENTRE{0.5f, 0.5f};
    static constexpr Vector2 VECTOR2_BOTTOM_LEFT{0, 0};
    static constexpr Vector2 VECTOR2_LEFT{0, 0.5f};
    static constexpr Vector2 VECTOR2_TOP_LEFT{0, 1};
    static constexpr Vector2 VECTOR2_TOP{0.5f, 1};
    static constexpr Vector2 VECTOR2_TOP_RIGHT{1, 1};

    /// Empty until the list has first been active.
    Ref<ScrollView> _pScrollRect() const { return _scrollRect; }
    /// The owner calls this: the content keeps its length otherwise, until the list is next switched on.
    void OnElementCountChanged();
    void DestroyAllActiveElementUIs();

protected:
    virtual eAxis _pScrollAxis() const = 0;

private:
    /// A copy in use, and the entry that it shows.
    struct ActiveElementUI {
        Ref<SceneObject> element;
        int index = -1;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    void ResolveOwner();
    void BuildStructure();
    void BuildContent();
    void BuildPool();

    bool IsVertical() const { return _pScrollAxis() == eAxis::VERTICAL; }
    float LengthOf(const RectTransform& rect) const { return IsVertical() ? rect.Height() : rect.Width(); }
    /// From the start of one entry to that of the next.
    float Pitch() const { return _listElementSize + _listElementSpacing; }

    void SetListElementSize(float size);
    void SetViewportSize(float size);
    void SetActiveFirst(int first);
    void SetActiveCountTarget(int count);
    void RefreshContentSize();
    void RefreshActiveFirst();
    void RefreshActiveCountTarget();
    void RefreshActiveAllocation();
    void ReleaseOutside(int first, int last);
    void Allocate(int index);
    void Place(RectTransform& rect, int index) const;

    /// The owner, or its scene object.
    Ref<Object> _owner;
    Ref<SceneObject> _listElementUITemplate;
    /// Enough is the visible entries, one more, and `_listElementAllocPadding` twice.
    int _listElementUIPoolSize = 0;
    Edges _listPadding;
    float _listElementSpacing = 0;
    /// How many more entries are kept on each side of the visible ones.
    int _listElementAllocPadding = 0;
    Ref<RectTransform> _scrollRectTrans;
    Ref<RectTransform> _contentTrans;
    Ref<ScrollView> _scrollRect;

    Ref<IOwner> _ownerInt;
    Ref<PrefabPool> _listElementUIPool;
    std::vector<ActiveElementUI> _activeElementUIs;
    float _viewportSize = 0;
    float _listElementSize = 0;
    int _activeElementFirst = 0;
    int _activeElementCountTarget = 0;
};

/// A pooled list that starts at the left.
class HorizontalScrollingPooledList : public ScrollingPooledListBase {
    ENGINE_TYPE(HorizontalScrollingPooledList, ScrollingPooledListBase)

protected:
    eAxis _pScrollAxis() const override { return eAxis::HORIZONTAL; }
};

/// A pooled list that starts at the top.
class VerticalScrollingPooledList : public ScrollingPooledListBase {
    ENGINE_TYPE(VerticalScrollingPooledList, ScrollingPooledListBase)

protected:
    eAxis _pScrollAxis() const override { return eAxis::VERTICAL; }
};

} // namespace BraskoEngine
