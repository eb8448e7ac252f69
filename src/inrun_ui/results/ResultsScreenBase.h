#pragma once

#include "ui/screens/ScreenSafeScreenBase.h"

namespace engine {
class ClipPlayer;
class Image;
class Label;
} // namespace engine

class HUDProgressBar;

/// What both results screens share: the run's figures, and the count-up in which the heroine's rank and then her
/// weapons add their bonuses to the score. It runs on real time.
class ResultsScreenBase : public ScreenSafeScreenBase {
    ENGINE_TYPE(ResultsScreenBase, ScreenSafeScreenBase)

public:
    /// A failed mission goes from the weapon count to END, and a successful one to the steps after that.
    enum class eResultsFlowMode {
        IN,
        RANK_WAIT,
        RANK_WAIT2,
        RANK_COUNT,
        WEAPON_WAIT,
        WEAPON_WAIT2,
        WEAPON_COUNT,
        END,
        SWAP_PANELS,
        AWARD_PIPPIN,
        PULSE_TEXT
    };

    static constexpr float FLOW_TIME_IN = 2;
    static constexpr float SCORE_TICKER_TIME = 0.1f;
    static constexpr float FADE_TIME = 0.5f;

    /// As "+30% Score", with the signs where the current language puts them.
    static std::string PercentageText(float percent);

    void OnNewScreensRegistered() override;
    /// When a flying icon lands on the score.
    void PulseScore(int index);

protected:
    void OnShowScreen() override;
    void OnScreenExitComplete() override;
    void OnFrame() override;

    /// One frame of the current step, after its timer has run down.
    virtual void UpdateFlow();
    virtual void OnCountFinished() = 0;

    void SetFlowMode(eResultsFlowMode mode, float seconds = 0);
    bool HasElapsed() const { return _flowTimer <= 0; }

    Ref<HUDProgressBar> _progressBar;
    eResultsFlowMode _flowMode = eResultsFlowMode::IN;
    /// What is left of the current step.
    float _flowTimer = 0;

private:
    void ShowFigures();
    void ShowBonuses();
    void ShowToken();
    void LaunchRankIcon();
    void LaunchWeaponIcon();
    /// Counts a bonus on by one frame, and the score with it. True once it is complete.
    bool Count(float& percent, float maxPercent, float fromScore, float toScore, Label& label);
    void PlayTick();

    Ref<Label> _scoreText;
    Ref<Label> _coinsEarnedText;
    Ref<Label> _distanceText;
    Ref<Label> _rankPercentageText;
    Ref<Label> _firearmPercentageText;
    Ref<Label> _tokenAmountText;
    Ref<Label> _categoryBonusText;
    Ref<Image> _kyrelCollectToken;
    Ref<SceneObject> _kyrelCollectTokenFlash;
    Ref<ClipPlayer> _animationRank;
    Ref<ClipPlayer> _animationWeapon;
    Ref<ClipPlayer> _animationScorePulse;

    int _displayScore = 0;
    float _baseScore = 0;
    /// With the rank's bonus.
    float _destScore1 = 0;
    /// With both bonuses.
    float _destScore2 = 0;
    float _rankMaxPercent = 0;
    float _rankCurPercent = 0;
    float _weapMaxPercent = 0;
    float _weapCurPercent = 0;
    float _scoreSoundDelay = 0;
};
