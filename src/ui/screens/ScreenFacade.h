#pragma once

#include "foundation/flow/JobCounter.h"
#include "foundation/pools/ObjectPool.h"
#include "foundation/singletons/Facades.h"
#include "ui/screens/ScreenFlow.h"

#include <typeindex>
#include <unordered_map>

namespace engine {
class Camera;
}

/// Knows every screen, and shows them in navigation flows: full screens in the main flow, and each pop-up in a pooled
/// flow of its own. Reached through `Facades<ScreenFacade>::Instance()`.
class ScreenFacade : public Component {
    ENGINE_TYPE(ScreenFacade, Component)

public:
    void RegisterScreen(ScreenBase& screen);
    /// When the last job ends, the screens are sorted and get `OnNewScreensRegistered`.
    void BeginScreenRegistrationJob() { _screenRegistrationJobs.BeginJob(); }
    void EndScreenRegistrationJob() { _screenRegistrationJobs.EndJob(); }
    void BeginRegisteringScreens() { BeginScreenRegistrationJob(); }
    void EndRegisteringScreens() { EndScreenRegistrationJob(); }
    /// Copies a template under the right canvas, registers the copy and switches it off.
    Ref<ScreenBase> LoadScreenTemplate(const ScreenBase& screenTemplate);
    Ref<ScreenBase> FindScreen(std::string_view screenName) const;
    const std::vector<Ref<ScreenBase>>& _pScreens() const { return _screens; }

    /// The screen of exactly that class.
    template <class T>
    Ref<T> GetScreenInstance() const {
        const auto found = _screenSingletons.find(typeid(T));
        return found != _screenSingletons.end() ? found->second.template As<T>() : Ref<T>();
    }

    void ShowScreen(ScreenBase* screen, bool doClearHistory, bool doAddCurrentScreenToHistory,
                    Callback<> onComplete = {});
    void ShowScreen(std::string_view screenName, bool doClearHistory, bool doAddCurrentScreenToHistory,
                    Callback<> onComplete = {});
    void ShowPreviousScreen(Callback<> onComplete = {});
    void ShowNoScreen(bool doClearHistory, bool doAddCurrentScreenToHistory, Callback<> onComplete = {});

    /// A screen that is showing already is refused with an error line, and neither callback runs.
    void ShowPopupOverlay(ScreenBase* screen, Callback<> onShowComplete = {}, Callback<> onFlowEnd = {});
    /// Null when all flows are in use.
    ScreenFlow* CreateScreenFlow(Callback<> onFlowEnd = {});
    void DestroyScreenFlow(ScreenFlow* flow);

    bool IsScreenOnTop(const ScreenBase* screen) const;
    void ForEachActiveScreen(const Callback<ScreenBase&>& action) const;
    Ref<ScreenBase> FindActiveScreen(const ScreenBase::ScreenTest& pred) const;

    template <class T>
    Ref<T> FindActiveScreenOfType() const {
        return FindActiveScreen([](ScreenBase& screen) { return dynamic_cast<T*>(&screen) != nullptr; })
            .template As<T>();
    }

    /// The topmost screen that is no layer; it gets the back key.
    Ref<ScreenBase> _pCurrentScreen() const { return _currentScreen; }
    /// The names of the flows' screens from the bottom up, as "Screen_Main.Screen_Settings".
    const std::string& _pCurrentLocation() const { return _currentLocation; }
    const std::string& _pPreviousLocation() const { return _previousLocation; }
    ScreenFlow* _pMainScreenFlow() const { return _mainScreenFlow; }
    Ref<Camera> _pMainUICamera() const { return _uiCamera; }
    bool _pMoreThanOneFlowActive() const { return _activeScreenFlows.size() > 1; }
    bool _pIsAnyScreenTweening() const;
    bool ScreenToCanvasWorldPoint(Vector2 screenPoint, Vector3& worldPoint) const;
    bool ScreenToCanvasWorldPoint(Vector2 screenPoint, const Canvas* canvas, Vector3& worldPoint) const;

    void DebugRender() const;

    static inline Event<ScreenBase&> _pOnRegisterScreen;
    static inline Event<> _pOnCurrentScreenChanged;
    static inline Event<> _pOnCurrentLocationChanged;

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void OnEndScreenRegistrationJobs();
    void CheckRefreshScreenOrder();
    static void RefreshScreenOrder(std::vector<Ref<ScreenBase>> screens);
    bool HasMainFlow(std::string_view operation) const;
    void OnScreenChanged();
    void RefreshCurrentScreen();
    void RefreshLocation();
    void OnDeviceBackButtonPressed(bool& isHandled);

    Ref<Canvas> _mainCanvas;
    Ref<Canvas> _secondaryCanvas;
    Ref<Camera> _uiCamera;
    int _screenFlowCountMax = 4;

    std::vector<Ref<ScreenBase>> _screens;
    std::unordered_map<std::type_index, Ref<ScreenBase>> _screenSingletons;
    BraskoEngine::JobCounter _screenRegistrationJobs{Callback<>(this, &ScreenFacade::OnEndScreenRegistrationJobs)};
    std::unique_ptr<BraskoEngine::ObjectPool<ScreenFlow>> _screenFlowPool;
    ScreenFlow* _mainScreenFlow = nullptr;
    std::vector<ScreenFlow*> _activeScreenFlows;
    Ref<ScreenBase> _currentScreen;
    std::string _currentLocation;
    std::string _previousLocation;
};
