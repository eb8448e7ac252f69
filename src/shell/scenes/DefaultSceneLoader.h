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
    /// True when a load was started. When the scene cannot be loaded, `onFailure` is called in place of the completion
    /// if it is given; otherwise the completion is called after a failure too. A load that a later one takes over
    /// still calls its completion. Neither is called for an empty name.
    static bool LoadLevel(const std::string& sceneName, SceneLoadOptions options = {}, Callback<> onComplete = {},
                          Callback<> onFailure = {});
    static bool ClearScene(bool isAsync, Callback<> onComplete = {});
    /// Loads the scene that was loaded last, again.
    static bool ReloadLevel(Callback<> onComplete = {}, bool waitsForStartUpJobs = false);
    static void CheckCreateInstance();

private:
    static inline Ref<SceneLoader> _instance;
    /// Tells a failed load from one that a later load took over.
    static inline int _attemptCount = 0;
};
