/*
 * Keeps pooled copies for a window of entries that follows the scroll position. The window is a
 * first index and a target count; the setters store a new value and act on it only if it differs,
 * so they can be called every frame. Whatever moves the window ends in `RefreshActiveAllocation`,
 * which gives back the copies outside it and takes new ones for the entries that have none. The
 * owner is asked for the count each time and is told of every copy taken or given back.
 */
#include "ui/widgets/lists/ScrollingPooledListBase.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectMask.h"
#include "engine/canvas/ScrollView.h"
#include "foundation/pools/PrefabPool.h"

#include <algorithm>

namespace BraskoEngine {
namespace {

// An element with a canvas of its own is hidden by switching that canvas off and stays active
// itself. One without is deactivated as a whole.
void SetShown(SceneObject& element, bool isShown) {
    if (const Ref<Canvas> canvas = element.GetComponent<Canvas>()) {
        canvas->SetEnabled(isShown);
    } else {
        element.SetActive(isShown);
    }
}

} // namespace

ENGINE_DESCRIBE(ScrollingPooledListBase, type) {
    type.Field("_owner", &ScrollingPooledListBase::_owner)
        .Field("_listElementUITemplate", &ScrollingPooledListBase::_listElementUITemplate)
        .Field("_listElementUIPoolSize", &ScrollingPooledListBase::_listElementUIPoolSize)
        .Field("_listPadding", &ScrollingPooledListBase::_listPadding)
        .Field("_listElementSpacing", &ScrollingPooledListBase::_listElementSpacing)
        .Field("_listElementAllocPadding", &ScrollingPooledListBase::_listElementAllocPadding)
        .Field("_scrollRectTrans", &ScrollingPooledListBase::_scrollRectTrans)
        .Field("_contentTrans", &ScrollingPooledListBase::_contentTrans)
        .Field("_scrollRect", &ScrollingPooledListBase::_scrollRect);
}

ENGINE_DESCRIBE(HorizontalScrollingPooledList, type) {}

ENGINE_DESCRIBE(VerticalScrollingPooledList, type) {}

// The allocation is refreshed explicitly because the first index often stays the same when the
// count changes, and its setter then does nothing. Entries that remain in the window keep their
// copies and are not initialised again.
void ScrollingPooledListBase::OnElementCountChanged() {
    RefreshContentSize();
    RefreshActiveFirst();
    RefreshActiveAllocation();
}

// The range from 0 to -1 holds no index, so every copy goes back. The window itself is kept, and
// the next refresh of the allocation fills it again.
void ScrollingPooledListBase::DestroyAllActiveElementUIs() {
    ReleaseOutside(0, -1);
}

// The order matters: the pool needs the content that `BuildStructure` provides, and setting the
// element size resizes that content. No copies are taken yet, since the count target stays 0 until
// `OnEnable` has measured the viewport.
void ScrollingPooledListBase::OnCreate() {
    ResolveOwner();
    BuildStructure();
    BuildPool();
    SetListElementSize(LengthOf(RectTransform::Of(*_listElementUITemplate)));
}

void ScrollingPooledListBase::OnEnable() {
    SetViewportSize(LengthOf(*_scrollRectTrans));
    RefreshContentSize();
    RefreshActiveFirst();
    RefreshActiveCountTarget();
    // The count may have changed while the list was off without moving the window, in which case
    // the setters above have allocated nothing.
    RefreshActiveAllocation();
}

void ScrollingPooledListBase::OnFrame() {
    SetViewportSize(LengthOf(*_scrollRectTrans));
    RefreshActiveFirst();
}

void ScrollingPooledListBase::ResolveOwner() {
    const Ref<SceneObject> object = _owner.As<SceneObject>();
    // Either form ends as the interface. If neither fits, the reference stays empty, and the
    // refreshes return early.
    _ownerInt = object ? object->GetComponent<IOwner>() : _owner.As<IOwner>();
}

void ScrollingPooledListBase::BuildStructure() {
    if (!_scrollRectTrans) {
        _scrollRectTrans = RectTransform::Create("ScrollRect", &Owner());
        _scrollRectTrans->SetPivot(VECTOR2_CENTRE);
        _scrollRectTrans->SetAnchors(VECTOR2_BOTTOM_LEFT, VECTOR2_TOP_RIGHT);
    }
    if (!_contentTrans) {
        BuildContent();
    }
    if (!_scrollRect) {
        _scrollRect = _scrollRectTrans->Owner().AddComponent<ScrollView>();
        _scrollRect->SetScrollAxis(_pScrollAxis());
    }
    // Done for given parts too, so a scroll view from a layout is tied to this viewport and
    // content whatever it was set to before.
    _scrollRect->SetViewport(_scrollRectTrans);
    _scrollRect->SetContent(_contentTrans);
    _scrollRectTrans->Owner().GetOrAddComponent<RectMask>();
}

void ScrollingPooledListBase::BuildContent() {
    _contentTrans = RectTransform::Create("Content", &_scrollRectTrans->Owner());
    // The content is pinned to the edge where the list starts and stretched across the other axis,
    // so a longer list grows away from its first entry.
    if (IsVertical()) {
        _contentTrans->SetPivot(VECTOR2_TOP);
        _contentTrans->SetAnchors(VECTOR2_TOP_LEFT, VECTOR2_TOP_RIGHT);
    } else {
        _contentTrans->SetPivot(VECTOR2_LEFT);
        _contentTrans->SetAnchors(VECTOR2_BOTTOM_LEFT, VECTOR2_TOP_LEFT);
    }
    // So that the gaps between the entries can be dragged too.
    _contentTrans->Owner().AddComponent<Image>()->SetAlpha(0);
}

void ScrollingPooledListBase::BuildPool() {
    if (!_contentTrans) {
        throw std::logic_error("Must create UI structure first");
    }
    _listElementUIPool = SceneObject::Create("ElementPool", &Owner())->AddComponent<PrefabPool>();
    PrefabPool& pool = *_listElementUIPool;
    pool._prefabs = {{_listElementUITemplate, _listElementUIPoolSize}};
    pool._instanceName = "Element";
    // The copies live under the content, so that they scroll with it, although the pool object
    // itself sits beside it under the list.
    pool._instanceContainerOverride = _contentTrans;
    // The two handlers below show and hide the copies instead, by way of `SetShown`.
    pool._isEnableDefaultInstanceStateSetting = false;
    pool._OnSetInstanceStateAllocated.Subscribe([](Ref<SceneObject> element) { SetShown(*element, true); });
    pool._OnSetInstanceStateFree.Subscribe([](Ref<SceneObject> element) { SetShown(*element, false); });
    pool.Initialize();
}

void ScrollingPooledListBase::SetListElementSize(float size) {
    if (std::exchange(_listElementSize, size) != size) {
        RefreshContentSize();
        RefreshActiveCountTarget();
    }
}

void ScrollingPooledListBase::SetViewportSize(float size) {
    if (std::exchange(_viewportSize, size) != size) {
        RefreshActiveCountTarget();
    }
}

void ScrollingPooledListBase::SetActiveFirst(int first) {
    // The lower bound is applied first, so an empty list gives -1 rather than 0. When entries
    // arrive, the step from -1 to 0 then counts as a change.
    const int clamped = std::min(std::max(first, 0), _ownerInt->_pElementCount() - 1);
    if (std::exchange(_activeElementFirst, clamped) != clamped) {
        RefreshActiveAllocation();
    }
}

void ScrollingPooledListBase::SetActiveCountTarget(int count) {
    const int clamped = std::max(count, 0);
    if (std::exchange(_activeElementCountTarget, clamped) != clamped) {
        RefreshActiveAllocation();
    }
}

void ScrollingPooledListBase::RefreshContentSize() {
    if (!_ownerInt || _listElementSize <= 0) {
        return;
    }
    const float padding = IsVertical() ? _listPadding.Total().y : _listPadding.Total().x;
    // There is no gap after the last entry: five of 100 with a spacing of 10 take 5 * 110 - 10 =
    // 540.
    const float entries = Pitch() * static_cast<float>(_ownerInt->_pElementCount()) - _listElementSpacing;
    _contentTrans->SetSizeAlong(_pScrollAxis(), entries + padding);
}

void ScrollingPooledListBase::RefreshActiveFirst() {
    if (!_ownerInt || Pitch() <= 0) {
        return;
    }
    const Vector2 offset = _contentTrans->AnchoredPosition();
    // Scrolling on moves the content up, to a positive y, or left, to a negative x. Scrolled by
    // 250 at a pitch of 110, with one extra entry kept, the first index is 2 - 1 = 1.
    const float scrolled = IsVertical() ? offset.y : -offset.x;
    SetActiveFirst(Math::TruncateToInt(scrolled / Pitch()) - _listElementAllocPadding);
}

void ScrollingPooledListBase::RefreshActiveCountTarget() {
    if (_listElementSize > 0 && _viewportSize > 0) {
        // A viewport of 300 at a pitch of 110 holds 2 whole entries; one more, and one extra on
        // each side, makes 5.
        SetActiveCountTarget(2 * _listElementAllocPadding + Math::TruncateToInt(_viewportSize / Pitch()) + 1);
    }
}

void ScrollingPooledListBase::RefreshActiveAllocation() {
    if (!_ownerInt) {
        return;
    }
    // An empty list has -1 as its first entry, which must not be placed.
    const int first = std::max(_activeElementFirst, 0);
    // From entry 1 with a target of 5 in a list of 4, the last is 3. In an empty list it is -1, so
    // everything is released and the loop does not run.
    const int last = std::min(first + _activeElementCountTarget, _ownerInt->_pElementCount()) - 1;
    // Releasing comes first, so that the copies just given back are there for the entries that
    // come in.
    ReleaseOutside(first, last);
    for (int index = first; index <= last; ++index) {
        if (std::ranges::find(_activeElementUIs, index, &ActiveElementUI::index) == _activeElementUIs.end()) {
            Allocate(index);
        }
    }
}

void ScrollingPooledListBase::ReleaseOutside(int first, int last) {
    // The list is emptied into a temporary, so that the entries to keep can be put back into the
    // member while the loop runs over the old ones.
    for (const ActiveElementUI& active : std::exchange(_activeElementUIs, {})) {
        if (active.index >= first && active.index <= last) {
            _activeElementUIs.push_back(active);
        } else {
            _ownerInt->UninitialiseElementUI(*active.element, active.index);
            _listElementUIPool->ReturnToPool(active.element);
        }
    }
}

void ScrollingPooledListBase::Allocate(int index) {
    // If the pool has nothing to give, the entry stays without a copy and is not recorded, so the
    // next refresh tries it again.
    if (const Ref<SceneObject> element = _listElementUIPool->AllocateFromPool()) {
        Place(RectTransform::Of(*element), index);
        _ownerInt->InitialiseElementUI(*element, index);
        _activeElementUIs.push_back({element, index});
    }
}

// The margins settle the extent across the list, and the inset, set after them, the place along
// it. Entry 3 at a pitch of 110 with a leading padding of 20 starts at 350.
void ScrollingPooledListBase::Place(RectTransform& rect, int index) const {
    const float inset = Pitch() * static_cast<float>(index);
    if (IsVertical()) {
        rect.SetAnchors(VECTOR2_TOP_LEFT, VECTOR2_TOP_RIGHT);
        rect.SetMargins(_listPadding);
        rect.SetInsetFromEdge(eEdge::TOP, inset + _listPadding.top, _listElementSize);
    } else {
        rect.SetAnchors(VECTOR2_BOTTOM_LEFT, VECTOR2_TOP_LEFT);
        rect.SetMargins(_listPadding);
        rect.SetInsetFromEdge(eEdge::LEFT, inset + _listPadding.left, _listElementSize);
    }
}

} // namespace BraskoEngine
