/*
 * Loads scenes by name, from the game itself or from an asset bundle on the device, and keeps a
 * static list of the loaded names, latest last. `AttemptLoadLevel` copies the request into a
 * numbered attempt and sends it down one of three paths: `StartBundleLoad`, `LoadLater` or
 * `LoadNow`. A scene load ends in `Finish`, which updates the list, and then in `Complete`, which
 * reports to the caller. A newer attempt takes over the single completion slot, so an older one
 * ends silently.
 */
#include "shell/scenes/SceneLoader.h"

#include "engine/app/Application.h"
#include "engine/device/Folders.h"
#include "shell/download/DownloadPresets.h"
#include "shell/download/GlobalDownloadQueue.h"
#include "shell/files/FileHelper.h"

#include <algorithm>

namespace {

constexpr bool DO_DEBUG = false;
constexpr float SETTLE_SECONDS_AFTER_CLEARING = 0.1f;

void DebugLog(const std::string& line) {
    if (DO_DEBUG) {
        Log::Info("[SceneLoader] " + line);
    }
}

void LogLoadStart(const std::string& sceneName, eLoadMode mode) {
    DebugLog((mode == eLoadMode::ADDITIVE ? "Loading scene additively: " : "Loading scene now: ") + sceneName);
}

std::string BundlePathIn(const std::filesystem::path& folder, const std::string& sceneName) {
    return fmt::format("{}/{}/{}{}", folder.string(), SceneLoader::GetPlatformFolder(), sceneName,
                       DownloadRequest::ASSET_BUNDLE_MOBILE_FILETYPE);
}

// A request that the queue has not started yet counts as still running, so the waiting loop does
// not give up on it early.
bool HasEnded(const DownloadRequest& request) {
    const DownloadStatus status = request._pCurrentStatus();
    return status != DownloadStatus::NOT_DOWNLOADING && status != DownloadStatus::DOWNLOADING;
}

} // namespace

ENGINE_DESCRIBE(SceneLoader, type) {
    type.Field("levelName", &SceneLoader::levelName)
        .Field("assetbundle", &SceneLoader::assetbundle)
        .Field("forceLoadIfAlreadyLoaded", &SceneLoader::forceLoadIfAlreadyLoaded)
        .Field("loadAdditively", &SceneLoader::loadAdditively)
        .Field("loadAsync", &SceneLoader::loadAsync)
        .Field("_isClearResourcesOnLoadComplete", &SceneLoader::_isClearResourcesOnLoadComplete)
        .Field("_dontDestroyOnLoad", &SceneLoader::_dontDestroyOnLoad);
}

bool SceneLoader::AttemptLoadLevel(Callback<bool> onComplete) {
    // The fields are copied because they may be overwritten by the next request while this one is
    // still waiting for its frames.
    const Attempt attempt{levelName, loadAdditively ? eLoadMode::ADDITIVE : eLoadMode::SINGLE, ++_latestAttempt};
    DebugLog("Attempting to load level [" + attempt.sceneName + "]");
    // The new completion is in its place before the old one is told that its load was overtaken.
    std::exchange(_onLoadCompleteAction, std::move(onComplete))(false);

    if (IsSceneLoaded(attempt.sceneName) && !forceLoadIfAlreadyLoaded) {
        // The completion hears of success although the result is false, which only says that no
        // load was started.
        Complete(attempt, true);
        return false;
    }
    if (assetbundle) {
        return StartBundleLoad(attempt);
    }
    if (loadAsync) {
        StartRoutine(LoadLater(attempt, false));
    } else {
        // This path calls the completion before the method returns.
        LoadNow(attempt);
    }
    return true;
}

bool SceneLoader::IsSceneLoaded(std::string_view name) {
    return std::find(_sLoadedSceneNames.begin(), _sLoadedSceneNames.end(), name) != _sLoadedSceneNames.end();
}

bool SceneLoader::IsSceneLoadedLast(std::string_view name) {
    return !_sLoadedSceneNames.empty() && _sLoadedSceneNames.back() == name;
}

std::string SceneLoader::_pLastLoadedSceneName() {
    return _sLoadedSceneNames.empty() ? std::string() : _sLoadedSceneNames.back();
}

void SceneLoader::AddLoadedScene(const std::string& name) {
    // Removing the name first keeps it unique and moves it to the end: adding A to [A, B] gives
    // [B, A].
    std::erase(_sLoadedSceneNames, name);
    _sLoadedSceneNames.push_back(name);
}

void SceneLoader::SetLoadedScene(const std::string& name) {
    // A scene loaded on its own replaces all the others, so their names go too.
    _sLoadedSceneNames = {name};
}

void SceneLoader::OnStartInitialising() {
    _initialisationState = InitialisationState::INITIALISING;
    const auto finish = [this](bool hasLoaded) {
        _initialisationState = InitialisationState::FINISHED;
        // The game is started to show this scene; without it, nothing would ever be shown.
        if (!hasLoaded) {
            Application::QuitForProblem(
                fmt::format("The game cannot start, for its scene \"{}\" cannot be loaded", levelName));
        }
    };
    // False means that the scene was loaded already or that no bundle was found. In the second
    // case `finish` has not been called, so the job has to be ended here.
    if (!AttemptLoadLevel({this, finish})) {
        _initialisationState = InitialisationState::FINISHED;
    }
}

void SceneLoader::OnCreate() {
    if (_dontDestroyOnLoad) {
        Owner().KeepAcrossScenes();
    }
}

bool SceneLoader::StartBundleLoad(const Attempt& attempt) {
    // The streaming folder is searched first, so its bundle wins over one of the same name in the
    // persistent folder. When neither has it, the result is false and the completion is not
    // called.
    for (const std::filesystem::path& folder : {Folders::Streaming(), Folders::Persistent()}) {
        const std::string path = BundlePathIn(folder, attempt.sceneName);
        if (FileHelper::Exists(path)) {
            StartRoutine(LoadFromBundle(attempt, path));
            return true;
        }
        DebugLog("Unable to find scene bundle at path [" + path + "]");
    }
    return false;
}

// Both parameters are taken by value, since the routine goes on after the caller's attempt and
// path are gone.
Routine SceneLoader::LoadFromBundle(Attempt attempt, std::string bundlePath) {
    DebugLog("Retrieving [" + bundlePath + "]");
    const auto request = std::make_shared<DownloadRequest_LocalOnly>();
    request->requestUrl(FileHelper::AddLocalFileUrlScheme(bundlePath));
    // Left alone, the request would look for a cached copy named after the address.
    request->localFilePath = bundlePath;
    request->SetAssetType(EDownloadAssetType::ASSET_BUNDLE);
    GlobalDownloadQueue::_pInstance()->Download(request);
    while (!HasEnded(*request)) {
        co_await NextFrame();
    }

    // A download that succeeds without yielding a bundle is a failure as well.
    if (request->_pCurrentStatus() == DownloadStatus::SUCCEEDED && request->_pAssetBundle()) {
        // The bundle stays open for as long as the request is held.
        co_await LoadLater(attempt, true);
    } else {
        DebugLog("Unable to download: " + bundlePath);
        Complete(attempt, false);
    }
}

Routine SceneLoader::LoadLater(Attempt attempt, bool isFromBundle) {
    for (int frame = 0; frame < DELAY_FRAMES; ++frame) {
        co_await EndOfFrame();
    }
    LogLoadStart(attempt.sceneName, attempt.mode);
    const SceneLoad load = Scenes::LoadAsync(attempt.sceneName, attempt.mode);
    levelLoader = load;
    co_await load.Done();

    if (isFromBundle) {
        co_await EndOfFrame();
    }
    // The engine keeps what it has loaded for the whole process, so all that is left of clearing is its pause.
    if (_isClearResourcesOnLoadComplete) {
        // The pause also holds back the list of names and the completion, as both are dealt with
        // in `Finish`.
        co_await UnscaledSeconds(SETTLE_SECONDS_AFTER_CLEARING);
    }
    Finish(attempt, load.HasSucceeded());
    // Another attempt may have put its own load into `levelLoader` in the meantime, so the handle
    // is dropped only when nothing is loading any more.
    if (!isLoading()) {
        levelLoader.reset();
    }
}

void SceneLoader::LoadNow(const Attempt& attempt) {
    LogLoadStart(attempt.sceneName, attempt.mode);
    Finish(attempt, Scenes::Load(attempt.sceneName, attempt.mode));
}

void SceneLoader::Finish(const Attempt& attempt, bool hasLoaded) {
    // An overtaken attempt is recorded too, because its scene was loaded all the same. After a
    // failure the list stays as it was.
    if (hasLoaded) {
        DebugLog("Scene loading complete. Current level name [" + Scenes::ActiveName() + "]");
        if (attempt.mode == eLoadMode::ADDITIVE) {
            AddLoadedScene(attempt.sceneName);
        } else {
            SetLoadedScene(attempt.sceneName);
        }
    }
    Complete(attempt, hasLoaded);
}

void SceneLoader::Complete(const Attempt& attempt, bool success) {
    // If attempt 2 starts while 1 is loading, `AttemptLoadLevel` has already told the first
    // completion false. When 1 ends, its number no longer matches, which keeps it from calling the
    // completion that belongs to 2.
    if (attempt.number == _latestAttempt) {
        _onLoadCompleteAction.Take()(success);
    }
}
