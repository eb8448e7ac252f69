/*
 * Writes each request into the fields of one shared `SceneLoader` and starts it, wrapping the
 * caller's two callbacks into the single one that the loader takes.
 */
#include "shell/scenes/DefaultSceneLoader.h"

#include "shell/scenes/SceneLoader.h"
#include "shell/startup/InitialisationFacade.h"

namespace {

constexpr const char* EMPTY_SCENE = "Empty";

void CallAfterStartUpJobs(const Callback<>& call) {
    // The jobs are looked at only once the scene has loaded; if none are pending, the call is made
    // at once.
    if (InitialisationFacade::_pExists() && !InitialisationFacade::_pInstance()->_pHasFinished()) {
        InitialisationFacade::_pInstance()->_pOnFinished.Subscribe(call);
    } else {
        call();
    }
}

} // namespace

bool DefaultSceneLoader::LoadLevel(const std::string& sceneName, SceneLoadOptions options, Callback<> onComplete,
                                   Callback<> onFailure) {
    if (sceneName.empty()) {
        return false;
    }
    CheckCreateInstance();
    _instance->levelName = sceneName;
    _instance->assetbundle = false;
    _instance->forceLoadIfAlreadyLoaded = options.isReload;
    _instance->loadAdditively = options.isAdditive;
    _instance->loadAsync = options.isAsync;
    // The number must be raised before `AttemptLoadLevel`, which tells the previous load's
    // callback false straight away. If load 1 is running when load 2 starts, callback 1 finds 1
    // against a count of 2, so it calls its completion and not its `onFailure`.
    const int attempt = ++_attemptCount;
    return _instance->AttemptLoadLevel(
        [attempt, options, onComplete = std::move(onComplete), onFailure = std::move(onFailure)](bool hasLoaded) {
            const bool hasFailed = !hasLoaded && attempt == _attemptCount;
            if (hasFailed && onFailure) {
                onFailure();
            } else if (hasLoaded && options.waitsForStartUpJobs) {
                // Only a successful load waits for the jobs; a failed or overtaken one completes
                // immediately.
                CallAfterStartUpJobs(onComplete);
            } else {
                onComplete();
            }
        });
}

bool DefaultSceneLoader::ClearScene(bool isAsync, Callback<> onComplete) {
    return LoadLevel(EMPTY_SCENE, {.isAsync = isAsync}, std::move(onComplete));
}

bool DefaultSceneLoader::ReloadLevel(Callback<> onComplete, bool waitsForStartUpJobs) {
    // Before any scene has been recorded the name is empty, so this returns false and calls
    // nothing.
    return LoadLevel(SceneLoader::_pLastLoadedSceneName(),
                     {.isReload = true, .waitsForStartUpJobs = waitsForStartUpJobs}, std::move(onComplete));
}

void DefaultSceneLoader::CheckCreateInstance() {
    if (!_instance) {
        _instance = SceneObject::Create("DefaultSceneLoader")->AddComponent<SceneLoader>();
    }
}
