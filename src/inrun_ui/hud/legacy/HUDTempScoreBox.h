#pragma once

#include "engine/Engine.h"

namespace engine {
class Label;
}

/// A plain box of a run's counters, with a line that announces coin streaks.
class HUDTempScoreBox : public Component {
    ENGINE_TYPE(HUDTempScoreBox, Component)

public:
    static Ref<HUDTempScoreBox> _pInstance() { return _instance; }

    void Reset();
    void CoinStreak(int totalStreaks, int score);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    static inline Ref<HUDTempScoreBox> _instance;

    Ref<Label> _distanceText;
    Ref<Label> _coinsText;
    Ref<Label> _streaksText;
    Ref<Label> _scoreText;
    Ref<Label> _kills;
    Ref<Label> _bestKillStreak;
    Ref<Label> _bestText;
    Ref<Label> _streakPopUpText;
};
