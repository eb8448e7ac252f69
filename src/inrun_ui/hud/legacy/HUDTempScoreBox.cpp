/*
 * Writes a run's counters as text and fades out the line that announces a coin streak. The line's
 * own alpha serves as its timer: CoinStreak sets it to 1 and OnFrame wears it down.
 */
#include "inrun_ui/hud/legacy/HUDTempScoreBox.h"

#include "engine/canvas/Label.h"

ENGINE_DESCRIBE(HUDTempScoreBox, type) {
    type.Field("_distanceText", &HUDTempScoreBox::_distanceText)
        .Field("_coinsText", &HUDTempScoreBox::_coinsText)
        .Field("_streaksText", &HUDTempScoreBox::_streaksText)
        .Field("_scoreText", &HUDTempScoreBox::_scoreText)
        .Field("_kills", &HUDTempScoreBox::_kills)
        .Field("_bestKillStreak", &HUDTempScoreBox::_bestKillStreak)
        .Field("_bestText", &HUDTempScoreBox::_bestText)
        .Field("_streakPopUpText", &HUDTempScoreBox::_streakPopUpText);
}

void HUDTempScoreBox::OnCreate() {
    _instance = this;
}

void HUDTempScoreBox::OnFirstFrame() {
    _bestText->SetText("0");
    // Transparent from the start, so the line stays unseen until a streak is announced.
    _streakPopUpText->SetColor(Colors::YELLOW.WithAlpha(0));
}

void HUDTempScoreBox::Reset() {
    // The best text is not in this list, so it keeps its value over a reset.
    for (const Ref<Label>& counter : {_distanceText, _coinsText, _streaksText, _scoreText, _kills, _bestKillStreak}) {
        counter->SetText("0");
    }
}

void HUDTempScoreBox::CoinStreak(int totalStreaks, int score) {
    _streaksText->SetText(std::to_string(totalStreaks));
    _streakPopUpText->SetAlpha(1);
    _streakPopUpText->SetText(fmt::format("COIN STREAK - {}", score));
}

void HUDTempScoreBox::OnFrame() {
    // Loses one unit of alpha a second, so a streak fades in one second, and another streak starts
    // it afresh.
    _streakPopUpText->SetAlpha(std::max(0.0f, _streakPopUpText->Alpha() - Time::Delta()));
}
