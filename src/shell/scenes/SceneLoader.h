#pragma once

#include "engine/resources/Scenes.h"
#include "shell/startup/InitialisationProxy.h"

/// Loads the scene that its fields name, and keeps the process-wide list of loaded scenes. Behind an
/// `InitialisationProxy` it does so as a start-up job.
class SceneLoader : public Component, public InitialisationProxy::ITarget {
    ENGINE_TYPE(SceneLoader, Component)

public:
    /// Ends of frame before an asynchronous load begins, so that a loading screen gets drawn.
    static constexpr int DELAY_FRAMES = 2;

    /// True when a load was started. A scene that is loaded already completes at once. An earlier load that is still
    /// under way goes on, but its completion is called with false now.
    bool AttemptLoadLevel(Callback<bool> onComplete = {});
    bool isLoading() const { return levelLoader && !levelLoader->IsDone(); }
    float _pLoadingProgress() const { return levelLoader ? levelLoader->Progress() : 0; }

    static bool IsSceneLoaded(std::string_view name);
    static bool IsSceneLoadedLast(std::string_view name);
    /// Empty when nothing has been loaded.
    static std::string _pLastLoadedSceneName();
    static void AddLoadedScene(const std::string& name);
    static void SetLoadedScene(const std::string& name);
    static std::string GetPlatformFolder() { return "Android"; }

    InitialisationState _pInitialisationState() const override { return _initialisationState; }
    void _pInitialisationState(InitialisationState state) override { _initialisationState = state; }
    void OnStartInitialising() override;
    InitialisationState OnUpdateInitialising() override { return _initialisationState; }

    std::string levelName;
    /// Whether the scene comes from a bundle file on the device.
    bool assetbundle = false;
    bool forceLoadIfAlreadyLoaded = false;
    bool loadAdditively = false;
    bool loadAsync = true;

private:
    /// One load, as the fields stood when it was asked for.
    struct Attempt {
        std::string sceneName;
        eLoadMode mode = eLoadMode::SINGLE;
        int number = 0;
    };

    void OnCreate() override;
    bool StartBundleLoad(const Attempt& attempt);
    Routine LoadFromBundle(Attempt attempt, std::string bundlePath);
    Routine LoadLater(Attempt attempt, bool isFromBundle);
    void LoadNow(const Attempt& attempt);
    void Finish(const Attempt& attempt, bool hasLoaded);
    /// Calls the pending completion, unless a later attempt has taken it over.
    void Complete(const Attempt& attempt, bool success);

    static inline std::vector<std::string> _sLoadedSceneNames;

    bool _isClearResourcesOnLoadComplete = false;
    bool _dontDestroyOnLoad = true;
    std::optional<SceneLoad> levelLoader;
    InitialisationState _initialisationState = InitialisationState::WAITING_TO_START;
    int _latestAttempt = 0;
    Callback<bool> _onLoadCompleteAction;
};
