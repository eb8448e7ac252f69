/*
 * Keeps the list of registered screens and routes show requests to navigation flows drawn from a
 * limited pool: one main flow taken in OnCreate, and another for each pop-up. The flows in use
 * share `_activeScreenFlows`, which is sorted by depth whenever a flow reports a settled change;
 * the current screen and the location are then worked out from that order. Registration runs
 * inside counted jobs, so sorting the screens waits until none is open. OnCreate must run before
 * anything is shown, since it makes the pool and the main flow.
 */
#include "ui/screens/ScreenFacade.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "ui/screens/BackButtonHandler.h"

#include <algorithm>

namespace {

/// A flow without a screen sorts after all others.
int DepthOf(const ScreenFlow* flow) {
    const Ref<ScreenBase> screen = flow->_pCurrentScreen();
    return screen ? screen->_pDepth() : std::numeric_limits<int>::max();
}

} // namespace

ENGINE_DESCRIBE(ScreenFacade, type) {
    type.Field("_mainCanvas", &ScreenFacade::_mainCanvas)
        .Field("_secondaryCanvas", &ScreenFacade::_secondaryCanvas)
        .Field("_uiCamera", &ScreenFacade::_uiCamera)
        .Field("_screenFlowCountMax", &ScreenFacade::_screenFlowCountMax);
}

void ScreenFacade::OnCreate() {
    Facades<ScreenFacade>::Register(this);
    // The event belongs to the class, so a depth change on any screen arrives here. While a
    // registration job is open the check skips it, and the end of the last job sorts instead.
    ScreenBase::_pOnScreenDepthChanged.Subscribe(this, [this](ScreenBase&) { CheckRefreshScreenOrder(); });
    BackButtonHandler::_pOnDeviceBackButtonPressed.Subscribe(this, &ScreenFacade::OnDeviceBackButtonPressed);

    _screenFlowPool = std::make_unique<BraskoEngine::ObjectPool<ScreenFlow>>(_screenFlowCountMax, [this] {
        auto flow = std::make_shared<ScreenFlow>();
        // Subscribed once, when the flow is made: ScreenFlow::Reset leaves this event alone, so
        // subscribing at each reuse would make one change arrive several times.
        flow->_pOnScreenChanged.Subscribe(this, &ScreenFacade::OnScreenChanged);
        return flow;
    });
    // The main flow uses up one of the pool's places: with the default maximum of 4, three are
    // left for pop-ups and other flows.
    _mainScreenFlow = CreateScreenFlow();
    Owner().KeepAcrossScenes();
}

void ScreenFacade::OnFirstFrame() {
    // This outer job stays open across the loop, so the jobs inside RegisterScreen do not each set
    // off a sort and a round of notices.
    BeginScreenRegistrationJob();
    for (const Ref<ScreenBase>& screen : Owner().GetComponentsInChildren<ScreenBase>(eSearch::INCLUDE_INACTIVE)) {
        if (std::find(_screens.begin(), _screens.end(), screen) == _screens.end()) {
            RegisterScreen(*screen);
        }
    }
    EndScreenRegistrationJob();
}

void ScreenFacade::RegisterScreen(ScreenBase& screen) {
    BeginScreenRegistrationJob();
    if (std::find(_screens.begin(), _screens.end(), &screen) == _screens.end()) {
        _screens.emplace_back(&screen);
    }
    // The first screen of a class keeps the singleton place. A second one logs the error but is
    // still listed and registered, so FindScreen can reach it while GetScreenInstance goes on
    // returning the first.
    if (_screenSingletons.try_emplace(typeid(screen), &screen).first->second != &screen) {
        Log::Error("[ScreenFacade] Different {} singleton already registered!", FullTypeName(typeid(screen)));
    }
    screen.RegisterScreen();
    _pOnRegisterScreen.Raise(screen);
    EndScreenRegistrationJob();
}

void ScreenFacade::OnEndScreenRegistrationJobs() {
    CheckRefreshScreenOrder();
    // Loops over a copy, because a screen may register more screens in answer, and growing
    // `_screens` would break the iteration.
    for (const Ref<ScreenBase>& screen : std::vector(_screens)) {
        if (screen) {
            screen->OnNewScreensRegistered();
        }
    }
}

void ScreenFacade::CheckRefreshScreenOrder() {
    if (!_screenRegistrationJobs._pHasJobs()) {
        RefreshScreenOrder(_screens);
    }
}

// Takes the list by value, so `_screens` itself stays in registration order. Moving each screen to
// the end in rising depth leaves the highest last: depths 5, 1, 3 are moved as 1, 3, 5. Equal
// depths keep their registration order.
void ScreenFacade::RefreshScreenOrder(std::vector<Ref<ScreenBase>> screens) {
    // Null entries must go before the sort, whose comparison reads the depth through the pointer.
    std::erase(screens, nullptr);
    std::stable_sort(screens.begin(), screens.end(),
                     [](const ScreenBase* a, const ScreenBase* b) { return a->_pDepth() < b->_pDepth(); });
    for (const Ref<ScreenBase>& screen : screens) {
        screen->Owner().MoveToLastSibling();
    }
}

Ref<ScreenBase> ScreenFacade::LoadScreenTemplate(const ScreenBase& screenTemplate) {
    // Without a main canvas the copy goes under the facade's own object. A template that asks for
    // a missing secondary canvas logs an error and lands here too.
    SceneObject* parent = _mainCanvas ? &_mainCanvas->Owner() : &Owner();
    if (screenTemplate._pIsUseSecondaryRootCanvas() && _secondaryCanvas) {
        parent = &_secondaryCanvas->Owner();
    } else if (screenTemplate._pIsUseSecondaryRootCanvas()) {
        Log::Error("[ScreenFacade] No secondary canvas");
    }
    const Ref<ScreenBase> screen = Instantiate(screenTemplate, parent);
    screen->Owner().SetName(screenTemplate.Name());
    screen->GetTransform().SetLocalScale(Vector3(1));
    RegisterScreen(*screen);
    screen->Owner().SetActive(false);
    return screen;
}

Ref<ScreenBase> ScreenFacade::FindScreen(std::string_view screenName) const {
    for (const Ref<ScreenBase>& screen : _screens) {
        if (screen && screen->_pScreenName() == screenName) {
            return screen;
        }
    }
    return nullptr;
}

bool ScreenFacade::HasMainFlow(std::string_view operation) const {
    if (_mainScreenFlow == nullptr) {
        Log::Error("ScreenFacade: {}: Null _mainScreenFlow", operation);
    }
    return _mainScreenFlow != nullptr;
}

void ScreenFacade::ShowScreen(ScreenBase* screen, bool doClearHistory, bool doAddCurrentScreenToHistory,
                              Callback<> onComplete) {
    if (HasMainFlow("ShowScreen")) {
        _mainScreenFlow->ShowScreen(screen, doClearHistory, doAddCurrentScreenToHistory, std::move(onComplete));
    }
}

void ScreenFacade::ShowScreen(std::string_view screenName, bool doClearHistory, bool doAddCurrentScreenToHistory,
                              Callback<> onComplete) {
    // An unknown name logs an error and an empty one is ignored quietly; in both cases
    // `onComplete` does not run.
    if (const Ref<ScreenBase> screen = FindScreen(screenName)) {
        ShowScreen(screen.Get(), doClearHistory, doAddCurrentScreenToHistory, std::move(onComplete));
    } else if (!screenName.empty()) {
        Log::Error("ScreenFacade: Failed to find screen: {}", screenName);
    }
}

void ScreenFacade::ShowPreviousScreen(Callback<> onComplete) {
    if (HasMainFlow("ShowPreviousScreen")) {
        _mainScreenFlow->ShowPreviousScreen(std::move(onComplete));
    }
}

void ScreenFacade::ShowNoScreen(bool doClearHistory, bool doAddCurrentScreenToHistory, Callback<> onComplete) {
    if (HasMainFlow("ShowNoScreen")) {
        _mainScreenFlow->ShowNoScreen(doClearHistory, doAddCurrentScreenToHistory, std::move(onComplete));
    }
}

void ScreenFacade::ShowPopupOverlay(ScreenBase* screen, Callback<> onShowComplete, Callback<> onFlowEnd) {
    // A flow that can show nothing would never be ended, and so never come back to the pool.
    if (screen == nullptr) {
        Log::Error("[ScreenFlow] Null nextScreen");
        return;
    }
    // Checked before a flow is taken, so a refused screen uses up no place in the pool.
    if (screen->_pScreenFlow() != nullptr) {
        Log::Error("ShowScreen: '{}' already has a different screen flow set, ie already shown in a different flow!",
                   screen->Name());
        return;
    }
    ScreenFlow* flow = CreateScreenFlow(std::move(onFlowEnd));
    if (flow == nullptr) {
        Log::Error("ScreenFacade: ShowScreenInNewFlow: Failed to create new flow");
        return;
    }
    // Must follow CreateScreenFlow, whose Reset clears `_pOnEnd`, and come before the show, so
    // that the flow's end cannot be missed.
    flow->_pOnEnd.Subscribe(this, [this, flow] { DestroyScreenFlow(flow); });
    flow->ShowScreen(screen, false, true, std::move(onShowComplete));
}

ScreenFlow* ScreenFacade::CreateScreenFlow(Callback<> onFlowEnd) {
    ScreenFlow* flow = _screenFlowPool != nullptr ? _screenFlowPool->Allocate().get() : nullptr;
    if (flow != nullptr) {
        // Reset when taken, not when given back: DestroyScreenFlow runs from inside the flow's own
        // `_pOnEnd`, which Reset clears.
        flow->Reset();
        flow->_pOnEnd.Subscribe(std::move(onFlowEnd));
        _activeScreenFlows.push_back(flow);
    }
    return flow;
}

void ScreenFacade::DestroyScreenFlow(ScreenFlow* flow) {
    // Only a flow still in the list is freed, so a second call for the same flow, or a null one,
    // does nothing.
    if (std::erase(_activeScreenFlows, flow) > 0) {
        _screenFlowPool->Free(flow);
    }
}

bool ScreenFacade::IsScreenOnTop(const ScreenBase* screen) const {
    // The test is by flow, so it holds for any screen whose flow is the last in the list, not just
    // for that flow's main screen.
    return screen != nullptr && !_activeScreenFlows.empty() && screen->_pScreenFlow() == _activeScreenFlows.back();
}

void ScreenFacade::ForEachActiveScreen(const Callback<ScreenBase&>& action) const {
    // Works on a copy, as the action may open or end a flow and so change the list.
    for (const ScreenFlow* flow : std::vector(_activeScreenFlows)) {
        if (const Ref<ScreenBase> screen = flow->_pCurrentScreen()) {
            screen->ForEachLayer(true, action);
        }
    }
}

Ref<ScreenBase> ScreenFacade::FindActiveScreen(const ScreenBase::ScreenTest& pred) const {
    Ref<ScreenBase> found;
    ForEachActiveScreen([&](ScreenBase& screen) {
        // The walk cannot be stopped early, so `!found` keeps the first match and spares the later
        // screens the test. An empty test finds nothing.
        if (!found && pred && pred(screen)) {
            found = &screen;
        }
    });
    return found;
}

bool ScreenFacade::_pIsAnyScreenTweening() const {
    return std::any_of(_activeScreenFlows.begin(), _activeScreenFlows.end(),
                       std::mem_fn(&ScreenFlow::_pIsTransitioning));
}

bool ScreenFacade::ScreenToCanvasWorldPoint(Vector2 screenPoint, Vector3& worldPoint) const {
    return ScreenToCanvasWorldPoint(screenPoint, _mainCanvas, worldPoint);
}

bool ScreenFacade::ScreenToCanvasWorldPoint(Vector2 screenPoint, const Canvas* canvas, Vector3& worldPoint) const {
    // Set first, so the caller gets a defined point even when the result is false.
    worldPoint = Vector3(0);
    if (canvas == nullptr || !_uiCamera) {
        return false;
    }
    const RectTransform& rect = RectTransform::Of(*canvas);
    const std::optional<Vector2> local = ScreenSpace::ScreenToLocal(rect, screenPoint, _uiCamera);
    if (local) {
        worldPoint = rect.TransformPoint(Vector3(*local, 0));
    }
    return local.has_value();
}

void ScreenFacade::OnScreenChanged() {
    // Flows raise this when a change has settled, not when it starts. The sort must come first,
    // since both refreshes below read the list from the bottom up.
    std::stable_sort(_activeScreenFlows.begin(), _activeScreenFlows.end(),
                     [](const ScreenFlow* a, const ScreenFlow* b) { return DepthOf(a) < DepthOf(b); });
    RefreshCurrentScreen();
    RefreshLocation();
}

void ScreenFacade::RefreshCurrentScreen() {
    Ref<ScreenBase> topmost;
    for (const ScreenFlow* flow : _activeScreenFlows) {
        const Ref<ScreenBase> screen = flow->_pCurrentScreen();
        // Later flows overwrite earlier ones, so the last match is the topmost. A flow showing
        // only a layer is passed over and the screen beneath stays current.
        if (screen && !screen->_pIsLayer()) {
            topmost = screen;
        }
    }
    // The member is replaced before the event is raised, so listeners already read the new screen;
    // an unchanged screen raises nothing.
    if (std::exchange(_currentScreen, topmost) != topmost) {
        _pOnCurrentScreenChanged.Raise();
    }
}

void ScreenFacade::RefreshLocation() {
    std::vector<std::string> names;
    for (const ScreenFlow* flow : _activeScreenFlows) {
        // Layers count here, unlike in RefreshCurrentScreen, and a flow without a screen adds no
        // empty part. When a pop-up closes, "Screen_Main.Screen_Settings" becomes the previous
        // location and "Screen_Main" the current one.
        if (const Ref<ScreenBase> screen = flow->_pCurrentScreen()) {
            names.push_back(screen->_pScreenName());
        }
    }
    const std::string location = Strings::Join(names, ".");
    if (location != _currentLocation) {
        _previousLocation = std::exchange(_currentLocation, location);
        _pOnCurrentLocationChanged.Raise();
    }
}

void ScreenFacade::OnDeviceBackButtonPressed(bool& isHandled) {
    // With no current screen `isHandled` is left as it came.
    if (_currentScreen) {
        _currentScreen->NotifyDeviceBackButtonPressed(isHandled);
    }
}

void ScreenFacade::DebugRender() const {
    constexpr int COLUMN_WIDTH = 180;
    constexpr int LINE_HEIGHT = 25;
    int x = 25;
    for (const ScreenFlow* flow : _activeScreenFlows) {
        flow->DebugRender(x, 0, COLUMN_WIDTH, LINE_HEIGHT);
        x += COLUMN_WIDTH;
    }
}
