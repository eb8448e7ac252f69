/*
 * Declares a mission row that is bound to the active missions by index alone. The owner gives the
 * index first, then calls Refresh whenever the missions may have changed.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"

/// Shows one of the day's missions with its progress.
class DailyMissionSlot : public Component {
    ENGINE_TYPE(DailyMissionSlot, Component)

public:
    // Public because the missions screen tints its header with the same colour once the reward is
    // claimed.
    static constexpr Color DONE_COLOUR = Color::FromBytes(223, 188, 254);

    int _pSlotIndex() const { return _slotIndex; }
    // Doesn't redraw the slot; the new index takes effect at the next Refresh.
    void _pSlotIndex(int index) { _slotIndex = index; }
    /// A slot without a mission keeps what it shows.
    void Refresh();
    void AdjustForNarrowScreen();

private:
    Ref<Label> _dailyMissionTitle;
    Ref<Label> _dailyMissionDescription;
    Ref<Label> _progressCountText;
    Ref<Image> _progressBG;
    Ref<Sprite> _progressCompleteBG;
    Ref<Sprite> _progressPendingBG;
    Ref<Image> _panelGlowBG;
    Ref<Sprite> _panelGlowCompleteBG;
    Ref<Sprite> _panelGlowPendingBG;
    Ref<Image> _panelBG;
    Ref<Sprite> _completeBG;
    Ref<Sprite> _pendingBG;
    Ref<SceneObject> _tickSprite;
    Ref<SceneObject> _tickBox;

    // Until it is numbered, a slot stands for the first mission.
    int _slotIndex = 0;
};
