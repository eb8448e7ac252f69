/*
 * Forwards pointer events to ScrollView unless manual scrolling is blocked, and notes whether a
 * drag is going on, which TrophyRoadStrip asks before it swaps panels.
 */
#include "frontend/trophy_road/TrophyRoadScrollRect.h"

ENGINE_DESCRIBE(TrophyRoadScrollRect, type) {}

void TrophyRoadScrollRect::OnPotentialDrag(const PointerEvent& event) {
    if (!_blockManualScrolling) {
        ScrollView::OnPotentialDrag(event);
    }
}

void TrophyRoadScrollRect::OnBeginDrag(const PointerEvent& event) {
    if (!_blockManualScrolling) {
        ScrollView::OnBeginDrag(event);
    }
}

void TrophyRoadScrollRect::OnDrag(const PointerEvent& event) {
    if (!_blockManualScrolling) {
        ScrollView::OnDrag(event);
        // Set here and not in OnBeginDrag, so the flag stands for a drag event that has reached
        // ScrollView.
        _isDragging = true;
    }
}

void TrophyRoadScrollRect::OnEndDrag(const PointerEvent& event) {
    if (!_blockManualScrolling) {
        ScrollView::OnEndDrag(event);
        _isDragging = false;
    }
}

void TrophyRoadScrollRect::OnWheel(const PointerEvent& event) {
    if (!_blockManualScrolling) {
        ScrollView::OnWheel(event);
    }
}
