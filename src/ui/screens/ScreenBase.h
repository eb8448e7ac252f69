#pragma once

#include "engine/Engine.h"
#include "ui/screens/IScreenTweener.h"

#include <functional>

namespace engine {
class Canvas;
class CanvasGroup;
} // namespace engine

namespace BraskoEngine {
class JobCounter;
}

class ScreenFlow;

/// The base of every screen, layer and pop-up. It shows and exits with the tweeners in its tree, on unscaled time, and
/// keeps the list of the layers that show with it. An override of a hook calls the base first.
class ScreenBase : public Component {
    ENGINE_TYPE(ScreenBase, Component)

public:
    enum class ScreenTweenType { Idle, TweenIn, TweenOut };

    using ScreenTest = std::function<bool(ScreenBase&)>;

    // Called by the facade and the flows.

    void RegisterScreen() { OnRegisterScreen(); }
    /// Each time the facade has registered a batch of screens. The place to attach lasting layers.
    virtual void OnNewScreensRegistered() {}
    /// A screen that is showing in another flow refuses with an error line, and counts as done.
    void ShowScreen(ScreenFlow* screenFlow, bool isScreenTransition, Callback<> onComplete = {});
    /// Gives the longest fixed tween-out duration, or -1.
    float ExitScreen(bool isScreenTransition, bool isForceExitImmediate);
    /// Hides at once, and forgets whoever waits for the show.
    void CancelShowScreen();
    void EndTweenIn();
    void EndTweenOut();

    /// Null is ignored. A showing screen shows the new layer at once.
    void AddLayer(ScreenBase* layer);
    void RemoveLayer(ScreenBase* layer);
    void RemoveAllLayers();
    void SetLayers(const std::vector<Ref<ScreenBase>>& layers);
    const std::vector<Ref<ScreenBase>>& _pLayers() const { return _layers; }
    void ForEachLayer(bool includeSelf, const Callback<ScreenBase&>& action, const ScreenTest& layerMatch = {});
    /// `onComplete` runs when every action has called the callback it was given. Null when that has happened already.
    std::shared_ptr<BraskoEngine::JobCounter> ForEachLayerAsync(bool includeSelf,
                                                                const Callback<ScreenBase&, Callback<>>& asyncAction,
                                                                Callback<> onComplete,
                                                                const ScreenTest& layerMatch = {});
    Ref<ScreenBase> FindLayer(bool includeSelf, const ScreenTest& pred = {});

    // These go to the flow that last showed the screen.

    void Navigate(ScreenBase* nextScreen, bool doClearHistory, bool doAddCurrentScreenToHistory,
                  Callback<> onComplete = {});
    void NavigateBack(Callback<> onComplete = {});
    /// When that flow has ended already, only `onComplete` runs.
    void EndFlow(Callback<> onComplete = {});
    static void ShowPopupOverlay(ScreenBase* popupOverlay, Callback<> onShowComplete = {},
                                 Callback<> onPopupOverlayEnd = {});

    /// Asks the screen, then its showing layers, until one takes the key.
    void NotifyDeviceBackButtonPressed(bool& isHandled);
    void NotifyLayoutChanged(bool hasContentChanged) { _pOnLayoutChanged.Raise(hasContentChanged); }

    /// From the end of `OnShowScreen` until the screen is hidden.
    bool _pIsShowing() const { return _isShowing; }
    ScreenTweenType _pCurrentTweenType() const { return _tweenType; }
    bool _pIsTweening() const { return _tweenType != ScreenTweenType::Idle; }
    Ref<Canvas> _pCanvas() const { return _canvas; }
    float _pAlpha() const;
    void _pAlpha(float alpha);
    int _pDepth() const { return _screenDepth; }
    void _pDepth(int depth);
    const std::string& _pScreenName() const { return Name(); }
    bool _pIsLayer() const { return _isLayer; }
    /// Null while it is not showing.
    ScreenFlow* _pScreenFlow() const { return _screenFlow; }
    bool _pIsUseSecondaryRootCanvas() const { return _isUseSecondaryRootCanvas; }

    /// The key itself when it has no text. (`::Localise` gives "!" and the key.)
    static std::string Localise(const std::string& key);
    /// A blend round the colours, back to the first, as the progress goes from 0 to 1.
    static Color getColourFromArray(const std::vector<Color>& colours, float decimalProgress);
    static std::string formatCamelCaseForDebug(const std::string& camelCase);

    Event<> _pOnShowScreen;
    Event<> _pOnShowComplete;
    Event<> _pOnExitScreen;
    Event<> _pOnExitComplete;
    Event<bool> _pOnLayoutChanged;
    static inline Event<ScreenBase&> _pOnScreenDepthChanged;

protected:
    void OnCreate() override;
    void OnFrame() override;

    virtual void OnRegisterScreen() {}
    /// Once, before the first `OnShowScreen`.
    virtual void OnInitialise() {}
    virtual void OnShowScreen() { _pOnShowScreen.Raise(); }
    virtual void OnExitScreen() { _pOnExitScreen.Raise(); }
    virtual void OnScreenShowComplete();
    /// The hard exit, which hides the screen.
    virtual void OnScreenExitComplete();
    /// The soft exit, which lets the next screen in.
    virtual void OnScreenSoftExitComplete();
    /// An override acts only while `isHandled` is false, and sets it.
    virtual void OnDeviceBackButtonPressed(bool& /*isHandled*/) {}

private:
    static constexpr float NO_TIME = -1;

    void Initialise();
    bool BeginTweensIn();
    bool BeginTweensOut(float& hardDuration, float& softDuration);
    void HoldBackNextScreen();
    bool EndTween(ScreenTweenType expected);
    bool HasNavigationFlow(std::string_view operation) const;

    Ref<Canvas> _canvas;
    int _screenDepth = 0;
    bool _isLayer = false;
    bool _isUseSecondaryRootCanvas = false;
    std::vector<Ref<ScreenBase>> _layers;

    Event<> _onNextShowComplete;
    Event<> _onNextHardExitComplete;
    Event<> _onNextSoftExitComplete;
    std::vector<Ref<IScreenTweener>> _tweeners;
    Ref<CanvasGroup> _panel;
    bool _isVisible = false;
    bool _isShowing = false;
    bool _initialised = false;
    float _screenHardExitTime = NO_TIME;
    float _screenSoftExitTime = NO_TIME;
    float _screenStartTime = NO_TIME;
    ScreenTweenType _tweenType = ScreenTweenType::Idle;
    ScreenFlow* _screenFlow = nullptr;
    ScreenFlow* _screenFlowForNavigateEndFlow = nullptr;
    /// How often that flow had ended when it showed this screen. Flows are pooled, so it may serve another by now.
    int _flowEndCount = 0;
};
