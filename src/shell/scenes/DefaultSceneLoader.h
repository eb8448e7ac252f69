#pragma once

#include "engine/Engine.h"

class SceneLoader;

/// How `DefaultSceneLoader` is to load a scene.
struct SceneLoadOptions {
    bool isAsync = true;
    bool isAdditive = false;
    /// Load the scene even when it is loaded already.
    bool isReload = false;
    /// Hold the completion back until the start-up jobs have finished, the new scene's among them.
    bool waitsForStartUpJobs = false;
};

/// Loads scenes through one `SceneLoader` that lasts for the whole process.
class DefaultSceneLoader {
public:
    /// True when a load was started. The completion is called after a failure too, but never for an empty name.
    static bool LoadLevel(const std::string& sceneName, SceneLoadOptions options = {}, Callback<> onComplete = {});
    static bool ClearScene(bool isAsync, Callback<> onComplete = {});
    /// Loads the scene that was loaded last, again.
    static bool ReloadLevel(Callback<> onComplete = {}, bool waitsForStartUpJobs = false);
    static void CheckCreateInstance();

private:
    static inline Ref<SceneLoader> _instance;
};
