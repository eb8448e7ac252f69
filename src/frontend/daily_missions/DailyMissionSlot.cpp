/*
 * Shows one daily mission, chosen by the slot's index into the manager's active list. Refresh
 * reduces the mission's state to done or pending and picks texts, sprites and colours from that.
 * The narrow layout changes only sizes, places and fonts, so it is independent of Refresh.
 */
#include "frontend/daily_missions/DailyMissionSlot.h"

#include "frontend/Placement.h"
#include "meta/missions/MetaMissionManager.h"
#include "ui/text/Localise.h"

ENGINE_DESCRIBE(DailyMissionSlot, type) {
    type.Field("_dailyMissionTitle", &DailyMissionSlot::_dailyMissionTitle)
        .Field("_dailyMissionDescription", &DailyMissionSlot::_dailyMissionDescription)
        .Field("_progressCountText", &DailyMissionSlot::_progressCountText)
        .Field("_progressBG", &DailyMissionSlot::_progressBG)
        .Field("_progressCompleteBG", &DailyMissionSlot::_progressCompleteBG)
        .Field("_progressPendingBG", &DailyMissionSlot::_progressPendingBG)
        .Field("_panelGlowBG", &DailyMissionSlot::_panelGlowBG)
        .Field("_panelGlowCompleteBG", &DailyMissionSlot::_panelGlowCompleteBG)
        .Field("_panelGlowPendingBG", &DailyMissionSlot::_panelGlowPendingBG)
        .Field("_panelBG", &DailyMissionSlot::_panelBG)
        .Field("_completeBG", &DailyMissionSlot::_completeBG)
        .Field("_pendingBG", &DailyMissionSlot::_pendingBG)
        .Field("_tickSprite", &DailyMissionSlot::_tickSprite)
        .Field("_tickBox", &DailyMissionSlot::_tickBox);
}

// Reads the mission afresh on each call and keeps no reference to it, so it must be called again
// after progress or a change of missions.
void DailyMissionSlot::Refresh() {
    const auto& missions = MetaMissionManager::_pActiveDailyMissions();
    // Guards both ends of the list and empty entries. With three missions, indices 0 to 2 pass and
    // 3 returns early.
    if (_slotIndex < 0 || _slotIndex >= std::ssize(missions) || !missions[_slotIndex]) {
        return;
    }
    const MetaMission& mission = *missions[_slotIndex];
    // A mission counts as done as soon as it is claimable, so claiming it changes nothing in this
    // slot.
    const bool isDone =
        mission._pState() == MetaMission::eState::CLAIMABLE || mission._pState() == MetaMission::eState::CLAIMED;

    _dailyMissionTitle->SetText(mission._pName());
    _dailyMissionDescription->SetText(mission._pDescription());
    // A finished mission shows the word for complete in place of its own progress text.
    _progressCountText->SetText(isDone ? Localise("PANEL_COMPLETE") : mission._pStatusDisplayText());
    _tickSprite->SetActive(isDone);

    // Both outcomes are set on each call, so a slot that was done returns to the pending look when
    // a new mission takes its index.
    _progressBG->SetSprite(isDone ? _progressCompleteBG : _progressPendingBG);
    _panelGlowBG->SetSprite(isDone ? _panelGlowCompleteBG : _panelGlowPendingBG);
    _panelBG->SetSprite(isDone ? _completeBG : _pendingBG);
    _dailyMissionTitle->SetColor(isDone ? DONE_COLOUR : Colors::WHITE);
    _dailyMissionDescription->SetColor(isDone ? DONE_COLOUR : Colors::WHITE);
    _progressCountText->SetColor(isDone ? Colors::BLACK : Colors::WHITE);
}

// Sets fixed sizes and positions for the parts inside the slot. The slot itself gets only its size
// here; the screen that owns it sets its position.
void DailyMissionSlot::AdjustForNarrowScreen() {
    ApplyPlacements({
        {this, Vector2(696.4f, 247.6f), {}},
        {_panelGlowBG, Vector2(768.8f, 248.57f), Vector2(-329.7f, 18.3f)},
        {&_tickBox->GetTransform(), Vector2(186.4f, 178), Vector2(-76.5f, 19.06f)},
        {_progressBG, Vector2(257.4f, 77.4f), Vector2(-319.15f, 76.4f)},
        {_dailyMissionTitle, Vector2(427.8f, 102), Vector2(252.6f, 69.2f)},
        {_dailyMissionDescription, Vector2(432.2f, 65.8f), Vector2(250.2f, 11.6f)},
    });
    // The font sizes are set apart from the placements, which cover only size and position.
    _dailyMissionTitle->SetFontSize(67);
    _dailyMissionDescription->SetFontSize(40.9f);
}
