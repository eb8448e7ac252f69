/*
 * Declares a menu screen that doubles as the owner of a pooled scrolling list: it gives the list
 * its element count and fills in the elements it is handed by index. Beside the list it holds a
 * slider and a label for the score, and a start position with a timer for the opening scroll.
 */
#pragma once

#include "frontend/MenuScreen.h"
#include "ui/widgets/lists/ScrollingPooledListBase.h"

namespace engine {
class Label;
class Slider;
} // namespace engine

/// Shows the best-score road: a list of milestones along a bar that the best score fills. No game state leads here.
class Screen_HighScores : public MenuScreen, public BraskoEngine::ScrollingPooledListBase::IOwner {
    ENGINE_TYPE(Screen_HighScores, MenuScreen)

public:
    static Ref<Screen_HighScores> _pInstance() { return _instance; }

    int _pElementCount() const override;
    void InitialiseElementUI(SceneObject& element, int index) override;
    // Nothing is undone when an element is released, so InitialiseElementUI has to set whatever
    // differs between indices, or a reused element keeps its old look.
    void UninitialiseElementUI(SceneObject& /*element*/, int /*index*/) override {}
    void OnNewScreensRegistered() override;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnShowScreen() override;
    void OnFrame() override;

    void SetUpProgressBar();
    float ProgressBarValue() const;
    void ScrollToStartingPosition();
    int StartingSlot() const;
    void AdjustForNarrowScreen();

    static inline Ref<Screen_HighScores> _instance;

    Ref<BraskoEngine::ScrollingPooledListBase> _scrollingPooledList;
    Ref<Slider> _slider;
    Ref<RectTransform> _sliderRect;
    Ref<Label> _highScoreText;
    Ref<RectTransform> _highScorePanel;
    Ref<RectTransform> _trophyRoadInnerPanel;
    Ref<RectTransform> _gradientBG;
    Ref<RectTransform> _gradientLeft;
    Ref<RectTransform> _gradientRight;
    Ref<RectTransform> _midPanel;
    Ref<RectTransform> _headerText;
    Ref<RectTransform> _subHeaderText;
    Ref<RectTransform> _currentScoreText;

    float _startingScrollPosition = 0;
    float _startingScrollTimer = 0;
};
