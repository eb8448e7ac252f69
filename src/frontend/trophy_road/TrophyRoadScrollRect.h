/*
 * Adds a switch to ScrollView that makes it drop the player's pointer events, and a flag that
 * tells others about a drag.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/canvas/ScrollView.h"

/// The road's scroll view, which ignores the player while the road ticks up.
class TrophyRoadScrollRect : public ScrollView {
    ENGINE_TYPE(TrophyRoadScrollRect, ScrollView)

public:
    // Stops the pointer handlers alone; code can still move the content, as
    // TrophyRoadStrip::SetScrollPosition does.
    void _pBlockManualScrolling(bool isBlocked) { _blockManualScrolling = isBlocked; }
    bool _pIsDragging() const { return _isDragging; }

    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

private:
    bool _blockManualScrolling = false;
    bool _isDragging = false;
};
