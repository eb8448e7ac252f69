/*
 * Runs a screen's life: show, tween in, tween out, hide, with its layers and navigation alongside.
 * ShowScreen and ExitScreen start the tweeners and store end times; OnFrame, or a tweener calling
 * EndTweenIn or EndTweenOut, then completes the step. With nothing to tween, the step completes at
 * once. An exit has two ends: the soft one lets the next screen in, the hard one hides this
 * screen. The layer list is kept separately, and neither ShowScreen nor ExitScreen walks it.
 */
#include "ui/screens/ScreenBase.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "foundation/flow/JobCounter.h"
#include "ui/screens/ScreenFacade.h"
#include "ui/screens/ScreenFlow.h"
#include "ui/text/BraskoNGUILocalize.h"
#include "ui/text/Localise.h"

#include <algorithm>
#include <cctype>

namespace {

// The list is emptied before it is raised, so a callback that subscribes again waits for the next
// round instead of being lost or run now.
void RunOnce(Event<>& callbacks) {
    std::exchange(callbacks, {}).Raise();
}

// A negative time means no fixed end, and never passes.
bool HasPassed(float time) {
    return time >= 0 && Time::UnscaledNow() >= time;
}

// Keeps a negative duration as it is: at time 10, 0.5 gives 10.5, while -1 stays -1 and so never
// passes in HasPassed.
float FromNow(float duration) {
    return duration >= 0 ? Time::UnscaledNow() + duration : duration;
}

} // namespace

ENGINE_DESCRIBE(ScreenBase, type) {
    type.Field("_canvas", &ScreenBase::_canvas)
        .Field("_screenDepth", &ScreenBase::_screenDepth)
        .Field("_isLayer", &ScreenBase::_isLayer)
        .Field("_isUseSecondaryRootCanvas", &ScreenBase::_isUseSecondaryRootCanvas)
        .Field("_layers", &ScreenBase::_layers);
}

void ScreenBase::OnCreate() {
    // Only a canvas found here takes the screen's depth; one assigned through the field keeps its
    // own sorting order.
    if (!_canvas) {
        _canvas = GetComponent<Canvas>();
        if (_canvas) {
            _canvas->SetSortingOrder(_screenDepth);
        }
    }
    _panel = GetComponent<CanvasGroup>();
}

void ScreenBase::Initialise() {
    // Inactive children count too, since parts of the screen may be switched off when it is first
    // shown.
    _tweeners = Owner().GetComponentsInChildren<IScreenTweener>(eSearch::INCLUDE_INACTIVE);
    _initialised = true;
    for (const auto& label : Owner().GetComponentsInChildren<BraskoNGUILocalize>(eSearch::INCLUDE_INACTIVE)) {
        label->AssignTextFromKey();
    }
    OnInitialise();
}

void ScreenBase::ShowScreen(ScreenFlow* screenFlow, bool, Callback<> onComplete) {
    if (!_initialised) {
        Initialise();
    }
    // Showing again in the same flow is allowed, and so is a screen that has no flow at present.
    if (_screenFlow != nullptr && _screenFlow != screenFlow) {
        Log::Error("ShowScreen: '{}' already has a different screen flow set, ie already shown in a different flow!",
                   Name());
        // Refused: the requester's completion belongs to a show that never happens.
        return;
    }
    _screenFlow = screenFlow;
    // This copy outlives the exit, which clears _screenFlow, so a hidden screen can still
    // navigate.
    _screenFlowForNavigateEndFlow = screenFlow;
    // Remembered so that EndFlow can tell whether the flow has ended since this show.
    _flowEndCount = screenFlow != nullptr ? screenFlow->_pEndCount() : 0;
    Owner().SetActive(true);
    _isVisible = true;

    const bool wasShowing = _isShowing;
    OnShowScreen();
    // A screen may move on from within its own show, which hides it again.
    if (!_isVisible) {
        return;
    }
    _isShowing = true;
    // Subscribed only after the check above, so a show that was abandoned leaves no callback
    // behind for the next one.
    _onNextShowComplete.Subscribe(std::move(onComplete));
    // A screen that was showing already does not tween in again; its show completes at once.
    if (!wasShowing && BeginTweensIn()) {
        _tweenType = ScreenTweenType::TweenIn;
    } else {
        OnScreenShowComplete();
    }
}

bool ScreenBase::BeginTweensIn() {
    bool hasBegun = false;
    float duration = NO_TIME;
    for (const Ref<IScreenTweener>& tweener : _tweeners) {
        if (tweener && tweener->_pIsAutoTweenIn()) {
            // The longest tween counts: 0.3 and 0.5 give 0.5. If all are -1 the result stays -1,
            // and the screen waits for EndTweenIn.
            duration = std::max(duration, tweener->_pAutoTweenInDuration());
            tweener->BeginAutoTweenIn();
            hasBegun = true;
        }
    }
    _screenStartTime = FromNow(duration);
    return hasBegun;
}

void ScreenBase::OnScreenShowComplete() {
    // Reached early, by a second show for example, this cuts short the tweens that still run.
    for (const Ref<IScreenTweener>& tweener : _tweeners) {
        if (tweener && tweener->_pIsAutoTweenIn() && tweener->_pIsTweeningIn()) {
            tweener->ForceEndTween();
        }
    }
    RunOnce(_onNextShowComplete);
    _pOnShowComplete.Raise();
}

float ScreenBase::ExitScreen(bool isScreenTransition, bool isForceExitImmediate) {
    OnExitScreen();
    // Must come before the tweens: with none to play, the exit completes further down, and the
    // transition's jobs have to be subscribed by then.
    if (isScreenTransition && _screenFlow != nullptr) {
        HoldBackNextScreen();
    }
    float hardDuration = NO_TIME;
    float softDuration = NO_TIME;
    // A forced exit starts no tween, so both durations stay -1 and the screen is hidden before
    // this call returns.
    const bool isTweening = !isForceExitImmediate && BeginTweensOut(hardDuration, softDuration);
    _screenHardExitTime = FromNow(hardDuration);
    _screenSoftExitTime = FromNow(softDuration);
    if (isTweening) {
        _tweenType = ScreenTweenType::TweenOut;
    } else {
        OnScreenExitComplete();
    }
    return hardDuration;
}

// Opens two jobs on the flow's transition: one ends with the hard exit, the other with the soft
// exit. RunOnce drops the callbacks as it raises them, so each job is ended once.
void ScreenBase::HoldBackNextScreen() {
    IScreenTransitionManager* transition = &_screenFlow->_pTransitionManager();
    transition->BeginExitScreenJob();
    transition->BeginBlockNextScreenJob();
    _onNextHardExitComplete.Subscribe(transition, &IScreenTransitionManager::EndExitScreenJob);
    _onNextSoftExitComplete.Subscribe(transition, &IScreenTransitionManager::EndBlockNextScreenJob);
}

bool ScreenBase::BeginTweensOut(float& hardDuration, float& softDuration) {
    bool hasBegun = false;
    for (const Ref<IScreenTweener>& tweener : _tweeners) {
        if (tweener && tweener->_pIsAutoTweenOut()) {
            const float duration = tweener->_pAutoTweenOutDuration();
            tweener->BeginAutoTweenOut();
            hasBegun = true;
            hardDuration = std::max(hardDuration, duration);
            // With a blocking tween of 0.2 and another of 0.5, the next screen is let in after 0.2
            // while this one stays until 0.5. With no blocking tween the soft time stays -1, and
            // the soft exit comes with the hard one.
            if (tweener->_pIsAutoTweenOutBlocking()) {
                softDuration = std::max(softDuration, duration);
            }
        }
    }
    return hasBegun;
}

void ScreenBase::CancelShowScreen() {
    if (_isVisible) {
        // Cleared before the exit, so that nobody is told of a show that was called off.
        _onNextShowComplete.Clear();
        ExitScreen(false, true);
    }
}

void ScreenBase::OnScreenExitComplete() {
    for (const Ref<IScreenTweener>& tweener : _tweeners) {
        if (tweener && tweener->_pIsAutoTweenOut() && tweener->_pIsTweeningOut()) {
            tweener->ForceEndTween();
        }
    }
    // The state is reset before anyone is told, so listeners find the screen hidden and out of its
    // flow.
    _isVisible = false;
    _isShowing = false;
    _screenFlow = nullptr;
    _tweenType = ScreenTweenType::Idle;
    Owner().SetActive(false);
    _pOnExitComplete.Raise();
    RunOnce(_onNextHardExitComplete);
    // Ends the soft exit too, in case no blocking tween has done so; callbacks that ran earlier
    // are gone from the list.
    OnScreenSoftExitComplete();
}

void ScreenBase::OnScreenSoftExitComplete() {
    RunOnce(_onNextSoftExitComplete);
}

void ScreenBase::OnFrame() {
    if (_tweenType == ScreenTweenType::TweenIn && HasPassed(_screenStartTime)) {
        EndTweenIn();
    } else if (_tweenType == ScreenTweenType::TweenOut && HasPassed(_screenHardExitTime)) {
        EndTweenOut();
    } else if (_tweenType == ScreenTweenType::TweenOut && HasPassed(_screenSoftExitTime)) {
        OnScreenSoftExitComplete();
    }
}

void ScreenBase::EndTweenIn() {
    if (EndTween(ScreenTweenType::TweenIn)) {
        OnScreenShowComplete();
    }
}

void ScreenBase::EndTweenOut() {
    if (EndTween(ScreenTweenType::TweenOut)) {
        OnScreenExitComplete();
    }
}

// Accepts an end only for the tween that is running; a late or doubled report is logged and
// dropped.
bool ScreenBase::EndTween(ScreenTweenType expected) {
    if (_tweenType != expected) {
        Log::Error("[ScreenBase] End{} - Tween state = {}", EnumName(expected), EnumName(_tweenType));
        return false;
    }
    // Set before the caller completes the step, because a completion callback may start a new
    // tween, whose type must not be overwritten.
    _tweenType = ScreenTweenType::Idle;
    return true;
}

void ScreenBase::AddLayer(ScreenBase* layer) {
    if (layer == nullptr) {
        return;
    }
    if (std::find(_layers.begin(), _layers.end(), layer) == _layers.end()) {
        _layers.emplace_back(layer);
    }
    // A layer already in the list is not added twice, but is still shown here if it was hidden.
    if (_isShowing && !layer->_isShowing) {
        layer->ShowScreen(_screenFlow, false);
    }
}

void ScreenBase::RemoveLayer(ScreenBase* layer) {
    // A screen that is not one of our layers is left alone, even if it is showing.
    if (layer == nullptr || std::find(_layers.begin(), _layers.end(), layer) == _layers.end()) {
        return;
    }
    if (_isShowing && layer->_isShowing) {
        // Not forced, so the layer may still be tweening out after it has left the list.
        layer->ExitScreen(false, false);
    }
    std::erase(_layers, layer);
}

void ScreenBase::RemoveAllLayers() {
    ForEachLayer(false, [this](ScreenBase& layer) { RemoveLayer(&layer); });
    // Drops the null entries as well, which ForEachLayer passes over.
    _layers.clear();
}

void ScreenBase::SetLayers(const std::vector<Ref<ScreenBase>>& layers) {
    // A copy, since the caller may have passed our own list.
    const std::vector<Ref<ScreenBase>> wanted = layers;
    RemoveAllLayers();
    // AddLayer drops nulls and repeats, so a list of A, null, A leaves just A.
    for (const Ref<ScreenBase>& layer : wanted) {
        AddLayer(layer);
    }
}

void ScreenBase::ForEachLayer(bool includeSelf, const Callback<ScreenBase&>& action, const ScreenTest& layerMatch) {
    if (includeSelf) {
        // The test is for layers only; the screen itself is not put to it.
        action(*this);
    }
    // Walks a copy, so an action may add or remove layers. A layer removed on the way is still
    // visited, and one added is not.
    for (const Ref<ScreenBase>& layer : std::vector(_layers)) {
        if (layer && (!layerMatch || layerMatch(*layer))) {
            action(*layer);
        }
    }
}

std::shared_ptr<BraskoEngine::JobCounter>
ScreenBase::ForEachLayerAsync(bool includeSelf, const Callback<ScreenBase&, Callback<>>& asyncAction,
                              Callback<> onComplete, const ScreenTest& layerMatch) {
    const auto jobs = std::make_shared<BraskoEngine::JobCounter>(std::move(onComplete));
    const auto startJob = [&](ScreenBase& screen) {
        jobs->BeginJob();
        // The callback shares ownership of the counter, which keeps it alive until the last action
        // reports.
        asyncAction(screen, [jobs] { jobs->EndJob(); });
    };
    // An extra job held while the others start. Without it, a first action that finishes at once
    // would bring the count to zero and complete the whole before the second began.
    jobs->BeginJob();
    if (asyncAction) {
        ForEachLayer(includeSelf, startJob, layerMatch);
    }
    jobs->EndJob();
    return jobs->_pHasJobs() ? jobs : nullptr;
}

Ref<ScreenBase> ScreenBase::FindLayer(bool includeSelf, const ScreenTest& pred) {
    Ref<ScreenBase> found;
    ForEachLayer(includeSelf, [&](ScreenBase& screen) {
        // The walk can't be stopped, so the first match is kept and the rest are skipped. Testing
        // here, rather than through layerMatch, puts the screen itself to the test as well.
        if (!found && (!pred || pred(screen))) {
            found = &screen;
        }
    });
    return found;
}

bool ScreenBase::HasNavigationFlow(std::string_view operation) const {
    if (_screenFlowForNavigateEndFlow == nullptr) {
        Log::Error("{}: {}: Null _screenFlowForNavigateEndFlow", Name(), operation);
    }
    return _screenFlowForNavigateEndFlow != nullptr;
}

void ScreenBase::Navigate(ScreenBase* nextScreen, bool doClearHistory, bool doAddCurrentScreenToHistory,
                          Callback<> onComplete) {
    if (HasNavigationFlow("Navigate")) {
        _screenFlowForNavigateEndFlow->ShowScreen(nextScreen, doClearHistory, doAddCurrentScreenToHistory,
                                                  std::move(onComplete));
    }
}

void ScreenBase::NavigateBack(Callback<> onComplete) {
    if (HasNavigationFlow("NavigateBack")) {
        _screenFlowForNavigateEndFlow->ShowPreviousScreen(std::move(onComplete));
    }
}

void ScreenBase::EndFlow(Callback<> onComplete) {
    if (!HasNavigationFlow("EndFlow")) {
        return;
    }
    // If the count was 3 at the show and is 4 now, that flow has ended, and ending it again could
    // cut off another use of it.
    if (_screenFlowForNavigateEndFlow->_pEndCount() == _flowEndCount) {
        _screenFlowForNavigateEndFlow->End(std::move(onComplete));
    } else {
        onComplete();
    }
}

void ScreenBase::ShowPopupOverlay(ScreenBase* popupOverlay, Callback<> onShowComplete, Callback<> onPopupOverlayEnd) {
    Facades<ScreenFacade>::Instance()->ShowPopupOverlay(popupOverlay, std::move(onShowComplete),
                                                        std::move(onPopupOverlayEnd));
}

void ScreenBase::NotifyDeviceBackButtonPressed(bool& isHandled) {
    const auto offerKey = [&](ScreenBase& screen) {
        // The walk goes on after the key is taken, so each screen's turn checks the flag first.
        if (!isHandled) {
            screen.OnDeviceBackButtonPressed(isHandled);
        }
    };
    ForEachLayer(true, offerKey, &ScreenBase::_pIsShowing);
}

float ScreenBase::_pAlpha() const {
    // Without a CanvasGroup the screen counts as opaque, and setting its alpha does nothing.
    return _panel ? _panel->Alpha() : 1;
}

void ScreenBase::_pAlpha(float alpha) {
    if (_panel) {
        _panel->SetAlpha(alpha);
    }
}

void ScreenBase::_pDepth(int depth) {
    // Stores the new depth and compares the old one in a single step; an unchanged depth raises no
    // event.
    if (std::exchange(_screenDepth, depth) == depth) {
        return;
    }
    if (_canvas) {
        _canvas->SetSortingOrder(depth);
    }
    _pOnScreenDepthChanged.Raise(*this);
}

std::string ScreenBase::Localise(const std::string& key) {
    return LocaliseOrKey(key);
}

Color ScreenBase::getColourFromArray(const std::vector<Color>& colours, float decimalProgress) {
    if (colours.size() < 2) {
        Log::Info("ScreenBase: Must have at least 2 colours in order to use 'getColourFromArray'!");
        return Colors::WHITE;
    }
    // Each colour starts an equal segment. With four colours the step is 0.25, so 0.3 falls in the
    // second segment and gives colours[1] blended 0.2 of the way to colours[2]. The modulo makes
    // the last segment lead back to colours[0].
    const float step = 1.0f / static_cast<float>(colours.size());
    for (std::size_t i = 1; i <= colours.size(); ++i) {
        if (static_cast<float>(i) * step > decimalProgress) {
            return Color::Lerp(colours[i - 1], colours[i % colours.size()], std::fmod(decimalProgress, step) / step);
        }
    }
    return Colors::WHITE;
}

std::string ScreenBase::formatCamelCaseForDebug(const std::string& camelCase) {
    std::string spaced;
    // Read as unsigned because toupper is undefined for negative values other than EOF.
    for (const unsigned char character : camelCase) {
        const auto capital = static_cast<unsigned char>(std::toupper(character));
        // Digits equal their own capital, so they get a space too: "mainMenu2" becomes "Main Menu
        // 2", and "HUDPanel" becomes "H U D Panel".
        if (!spaced.empty() && character == capital) {
            spaced += ' ';
        }
        spaced += static_cast<char>(spaced.empty() ? capital : character);
    }
    return spaced;
}
