/*
 * Keeps one focus among the elements of the shown screens and moves it by direction. A screen
 * reports `OnShowScreen`, `OnShowScreenComplete`, `OnExitScreen` and `OnExitScreenComplete` in
 * that order, which maintains the lists of active screens and elements. After each report
 * `EnsureValidFocusElement` keeps, replaces or clears the focus, according to what is visible,
 * within reach and not blocked. Every change of focus goes through the `_pFocusElement` setter,
 * which tells the elements, their screens and the listeners.
 */
#include "devtools/debug_menu/DpadUI.h"

#include "engine/render/Display.h"

#include <algorithm>

namespace BraskoEngine {
namespace {

/// The shortest way from one rectangle to another.
struct Link {
    float distance = 0;
    Vector2 direction;
};

Link LinkBetween(const Rect& from, const Rect& to) {
    // On each axis at most one term is nonzero, and both are 0 where the spans overlap. From
    // 0..100 to 130..200 the gap is 30; from 100..200 to 0..70 it is -30.
    const Vector2 gap = glm::max(to.Min() - from.Max(), 0.0f) + glm::min(to.Max() - from.Min(), 0.0f);
    const float distance = glm::length(gap);
    // Rectangles that touch or overlap have no gap to divide by, so their centres give the
    // direction.
    return {distance, distance > 0 ? gap / distance : to.Centre() - from.Centre()};
}

/// On the display, or where its screen can scroll to.
bool IsWithinReach(const DpadUI::IElement& element) {
    const Rect rect = element._pRect();
    const Vector2 display = Display::Size();
    const DpadUI::IScreen* screen = element._pScreen();
    const bool isOffAcross = rect.Max().x < 0 || rect.x > display.x;
    const bool isOffDown = rect.Max().y < 0 || rect.y > display.y;
    // Each axis is judged alone: an element off to the side needs a screen that scrolls sideways,
    // whatever its vertical scrolling. One without a screen must be on the display.
    return (!isOffAcross || (screen != nullptr && screen->_pIsScrollingHorizontal())) &&
           (!isOffDown || (screen != nullptr && screen->_pIsScrollingVertical()));
}

template <class T>
bool Holds(const std::vector<T*>& list, const T* item) {
    return std::ranges::find(list, item) != list.end();
}

} // namespace

void DpadUI::_pFocusElement(IElement* element) {
    if (element == _focusElem) {
        return;
    }
    // The focus is swapped before anyone is told, so callbacks that ask for it get the new one.
    // The old element is still called here and must therefore be alive.
    IElement* old = std::exchange(_focusElem, element);
    if (old != nullptr) {
        old->OnLostFocus();
        if (IScreen* screen = old->_pScreen()) {
            screen->OnElementLostFocus(*old);
        }
    }
    if (element != nullptr) {
        element->OnGainedFocus();
        if (IScreen* screen = element->_pScreen()) {
            screen->OnElementGainedFocus(*element);
        }
    }
    _pOnFocusElementChanged.Raise(old, element);
}

// When nothing suitable lies that way, the focus stays put. The direction is normalised because
// the search compares its dot products with cosines.
void DpadUI::ChangeFocus(Vector2 direction) {
    if (_focusElem == nullptr) {
        Log::Warning(_pLogTag() + "Cannot change focus because no current focus");
    } else if (IElement* best = FindBestLinkedElement(*_focusElem, Math::Normalised(direction))) {
        _pFocusElement(best);
    }
}

// The screen's elements aren't active yet, but its blocking already counts, so the focus may be
// null until the show completes.
void DpadUI::OnShowScreen(IScreen* screen) {
    if (!Holds(_activeScreens, screen)) {
        _activeScreens.push_back(screen);
    }
    RefreshBlockingDepths();
    EnsureValidFocusElement();
}

void DpadUI::OnShowScreenComplete(IScreen& screen) {
    ActivateElements(screen);
    // The initial element is only a preference: a focus that is still valid stays where it is.
    EnsureValidFocusElement(screen._pInitialFocusElement());
}

// The screen stays listed until its exit completes, so a blocking one keeps the focus from those
// behind it in the meantime.
void DpadUI::OnExitScreen(IScreen& screen) {
    DeactivateElements(screen);
    EnsureValidFocusElement();
}

void DpadUI::OnExitScreenComplete(IScreen* screen) {
    std::erase(_activeScreens, screen);
    RefreshBlockingDepths();
    EnsureValidFocusElement();
}

// Given `newElements`, it only adds; elements that went away stay active. Without them, the
// screen's elements are dropped and read again. Unchanged content just has its rectangles
// refreshed, which must precede the focus check because reach depends on them.
void DpadUI::OnScreenLayoutChanged(IScreen& screen, bool hasContentChanged, const std::vector<IElement*>* newElements) {
    if (hasContentChanged && newElements != nullptr) {
        for (IElement* element : *newElements) {
            ActivateElement(element);
        }
    } else if (hasContentChanged) {
        DeactivateElements(screen);
        ActivateElements(screen);
    }
    for (int i = 0; i < screen._pElementCount(); ++i) {
        if (IElement* element = screen.GetElement(i)) {
            element->RefreshRect();
        }
    }
    RefreshBlockingDepths();
    EnsureValidFocusElement();
}

void DpadUI::ActivateElement(IElement* element) {
    if (element == nullptr) {
        return;
    }
    if (!Holds(_activeElements, element)) {
        _activeElements.push_back(element);
    }
    element->RefreshRect();
}

void DpadUI::ActivateElements(const IScreen& screen) {
    for (int i = 0; i < screen._pElementCount(); ++i) {
        ActivateElement(screen.GetElement(i));
    }
}

void DpadUI::DeactivateElements(const IScreen& screen) {
    // Asks every active element for its screen, so those of other screens must be alive too.
    std::erase_if(_activeElements, [&](const IElement* element) { return element->_pScreen() == &screen; });
}

// Starts from nothing each time, since a screen that leaves may uncover a lower blocking depth.
void DpadUI::RefreshBlockingDepths() {
    _blockingScreenDepth.reset();
    _blockingElementDepth.reset();
    for (const IScreen* screen : _activeScreens) {
        if (screen == nullptr) {
            Log::Error(_pLogTag() + "Expected screen to have IScreen");
        } else {
            BlockBehind(*screen);
        }
    }
}

void DpadUI::BlockBehind(const IScreen& screen) {
    // An absent depth compares below every other.
    const int depth = screen._pDepth();
    // A blocking screen further forward clears the element depth, as all its own elements may take
    // the focus. Given a blocking screen at depth 2 and an unblocking one at depth 5 whose
    // blocking element is at 3, the result is 5 and 3 in either order.
    if (screen._pIsBlocking()) {
        if (depth > _blockingScreenDepth) {
            _blockingScreenDepth = depth;
            _blockingElementDepth.reset();
        }
        return;
    }
    const std::optional<int> elementDepth = screen.GetBlockingElementDepth();
    const bool isInFront =
        depth > _blockingScreenDepth || (depth == _blockingScreenDepth && elementDepth > _blockingElementDepth);
    if (elementDepth && isInFront) {
        _blockingScreenDepth = depth;
        _blockingElementDepth = elementDepth;
    }
}

bool DpadUI::IsBlocked(const IElement& element) const {
    const IScreen* screen = element._pScreen();
    if (screen == nullptr) {
        return false;
    }
    const int depth = screen->_pDepth();
    // With no depth set, both comparisons are false and nothing is blocked. With only the screen
    // depth set, elements at that same depth stay free.
    return depth < _blockingScreenDepth || (depth == _blockingScreenDepth && element._pDepth() < _blockingElementDepth);
}

bool DpadUI::IsTargetable(const IElement* element) const {
    return element != nullptr && element->_pIsVisible() && !IsBlocked(*element) && IsWithinReach(*element);
}

void DpadUI::EnsureValidFocusElement(IElement* preferred) {
    const auto isValid = [this](const IElement* element) {
        return Holds(_activeElements, element) && IsTargetable(element);
    };
    if (isValid(_focusElem)) {
        return;
    }
    if (isValid(preferred)) {
        _pFocusElement(preferred);
        return;
    }
    // The fallback is the element activated earliest; if none qualifies, the focus is cleared.
    const auto first = std::ranges::find_if(_activeElements, isValid);
    _pFocusElement(first != _activeElements.end() ? *first : nullptr);
}

DpadUI::IElement* DpadUI::FindBestLinkedElement(const IElement& from, Vector2 direction) const {
    // A smaller angle has a larger cosine, so "within 10 degrees" means a dot product of at least
    // about 0.985, and within 60 degrees at least 0.5.
    const float closeLimit = std::cos(CLOSE_ANGLE_MAX_DEFAULT * Math::DEG_TO_RAD);
    const float allowLimit = std::cos(ALLOW_ANGLE_MAX_DEFAULT * Math::DEG_TO_RAD);
    IElement* best = nullptr;
    bool isBestClose = false;
    float bestDistance = Math::INFINITE;
    for (IElement* element : _activeElements) {
        if (element == &from || !IsTargetable(element)) {
            continue;
        }
        const Link link = LinkBetween(from._pRect(), element->_pRect());
        const float alignment = glm::dot(link.direction, direction);
        const bool isClose = alignment >= closeLimit;
        // A close element beats one that isn't at any distance; within the same class the nearer
        // wins, and a tie keeps the one activated earlier. Pressing right, a gap of (30, 40) has
        // alignment 0.6 and is allowed, but loses to a gap of (300, 0) with alignment 1.
        const bool isBetter = isClose == isBestClose ? link.distance < bestDistance : isClose;
        if (alignment >= allowLimit && isBetter) {
            best = element;
            isBestClose = isClose;
            bestDistance = link.distance;
        }
    }
    return best;
}

} // namespace BraskoEngine
