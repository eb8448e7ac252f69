/*
 * Runs one navigation stack: requests that are not turned down end in ChangeScreen, which hands
 * the old and new screen to the transition. `_currentScreen` is empty while a transition runs and
 * is filled when it settles; `_pOnScreenChanged` is then raised before the request's own
 * completion.
 */
#include "ui/screens/ScreenFlow.h"

#include "engine/gui/Gui.h"

void ScreenFlow::ShowScreen(ScreenBase* nextScreen, bool doClearHistory, bool doAddCurrentScreenToHistory,
                            Callback<> onComplete) {
    if (nextScreen == nullptr) {
        Log::Error("[ScreenFlow] Null nextScreen");
        return;
    }
    ChangeScreen(nextScreen, doClearHistory, doAddCurrentScreenToHistory, std::move(onComplete));
}

void ScreenFlow::ShowPreviousScreen(Callback<> onComplete) {
    // `_currentScreen` is also empty during a transition, so going back then changes nothing and
    // completes at once.
    if (!_currentScreen || _screenHistory.empty()) {
        onComplete();
        return;
    }
    const Ref<ScreenBase> previous = _screenHistory.back();
    _screenHistory.pop_back();
    if (!previous) {
        Log::Error("[ScreenFlow] Null prevScreen");
        return;
    }
    // The screen being left is not remembered: with A in the history and B showing, A comes back
    // and the history is empty.
    ChangeScreen(previous, false, false, std::move(onComplete));
}

void ScreenFlow::ShowNoScreen(bool doClearHistory, bool doAddCurrentScreenToHistory, Callback<> onComplete) {
    ChangeScreen(nullptr, doClearHistory, doAddCurrentScreenToHistory, std::move(onComplete));
}

void ScreenFlow::End(Callback<> onComplete) {
    // If a later request replaces this one while the old screen is going out, this step is dropped
    // and the flow does not end.
    ChangeScreen(nullptr, false, true, [this, onComplete] {
        ++_endCount;
        _pOnEnd.Raise();
        onComplete();
    });
}

void ScreenFlow::Reset() {
    _pOnEnd.Clear();
    _currentScreen = nullptr;
    _screenHistory.clear();
    _screenTransition.Reset();
}

Ref<ScreenBase> ScreenFlow::_pCurrentScreen() const {
    return _currentScreen ? _currentScreen : _screenTransition._pCurrentScreen();
}

void ScreenFlow::ChangeScreen(ScreenBase* nextScreen, bool doClearHistory, bool doAddCurrScreenToHistory,
                              Callback<> onComplete) {
    if (doClearHistory) {
        _screenHistory.clear();
    }
    const Callback<> settle = [this, next = Ref(nextScreen), onComplete] {
        _currentScreen = next;
        _pOnScreenChanged.Raise();
        onComplete();
    };
    // The exit goes on and only the target changes. If A to B becomes A to C, A may already be in
    // the history, but B never enters it.
    if (_pIsTransitioningOut()) {
        _screenTransition.Modify(nextScreen, settle);
        return;
    }
    if (_pIsTransitioningIn()) {
        _screenTransition.Cancel();
    }
    if (_currentScreen && doAddCurrScreenToHistory && !doClearHistory) {
        _screenHistory.push_back(_currentScreen);
    }
    // Emptied before Init starts, because Init can settle within this call and fill it again.
    _screenTransition.Init(std::exchange(_currentScreen, nullptr), nextScreen, settle);
}

void ScreenFlow::DebugRender(int leftX, int, int columnWidth, int lineHeight) const {
    const auto drawBox = [&](int y, const ScreenBase* screen, const char* absent) {
        const Vector4 box(leftX, y, columnWidth, lineHeight);
        Gui::Box({box.x, box.y, box.z, box.w}, screen != nullptr ? screen->Name() : absent);
    };
    if (_pIsTransitioning()) {
        drawBox(lineHeight / 2, _screenTransition._pScreenIn(), "");
        drawBox(lineHeight / 2 + lineHeight, _screenTransition._pScreenOut(), "");
    } else {
        drawBox(lineHeight, _currentScreen, "");
    }
    int y = 3 * lineHeight;
    // Newest entry first, below the boxes for the current screens.
    for (auto entry = _screenHistory.rbegin(); entry != _screenHistory.rend(); ++entry, y += lineHeight) {
        drawBox(y, *entry, "null");
    }
}
