#pragma once

#include "ui/screens/ScreenTransition.h"

/// One navigation stack: it shows one screen at a time, and remembers earlier ones. A request made during a transition
/// takes its place, and the earlier request's completion never runs.
class ScreenFlow {
public:
    ScreenFlow() = default;
    ScreenFlow(const ScreenFlow&) = delete;

    void ShowScreen(ScreenBase* nextScreen, bool doClearHistory, bool doAddCurrentScreenToHistory,
                    Callback<> onComplete = {});
    void ShowPreviousScreen(Callback<> onComplete = {});
    void ShowNoScreen(bool doClearHistory, bool doAddCurrentScreenToHistory, Callback<> onComplete = {});
    /// Changes to no screen, then raises `_pOnEnd`.
    void End(Callback<> onComplete = {});
    void Reset();

    /// During a transition, the screen going out and then the one coming in.
    Ref<ScreenBase> _pCurrentScreen() const;
    bool _pIsTransitioning() const { return _screenTransition._pCurrentStage() != ScreenTransition::EStage::NULL_; }
    bool _pIsTransitioningIn() const { return _screenTransition._pCurrentStage() == ScreenTransition::EStage::IN; }
    bool _pIsTransitioningOut() const { return _screenTransition._pCurrentStage() == ScreenTransition::EStage::OUT; }
    IScreenTransitionManager& _pTransitionManager() { return _screenTransition; }
    int _pEndCount() const { return _endCount; }

    void DebugRender(int leftX, int topY, int columnWidth, int lineHeight) const;

    Event<> _pOnScreenChanged;
    Event<> _pOnEnd;

private:
    void ChangeScreen(ScreenBase* nextScreen, bool doClearHistory, bool doAddCurrScreenToHistory,
                      Callback<> onComplete);

    Ref<ScreenBase> _currentScreen;
    std::vector<Ref<ScreenBase>> _screenHistory;
    ScreenTransition _screenTransition{*this};
    int _endCount = 0;
};
