#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Routine.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Whether a load replaces all that is not kept across scenes, or adds to it.
enum class eLoadMode { SINGLE, ADDITIVE };

/// A scene load that is carried out at the start of a later frame, whatever the time scale.
class SceneLoad {
public:
    bool IsDone() const { return *_outcome != eOutcome::PENDING; }
    bool HasSucceeded() const { return *_outcome == eOutcome::LOADED; }
    float Progress() const { return IsDone() ? 1.0f : 0.0f; }
    /// Resumes after the new scene's creation callbacks, and before its first-frame callbacks.
    Wait Done() const;

private:
    friend class Scenes;

    enum class eOutcome { PENDING, LOADED, FAILED };

    std::shared_ptr<eOutcome> _outcome = std::make_shared<eOutcome>();
};

/// Loads the scenes in `content/scenes/`, and those that a bundle has added.
class Scenes {
public:
    /// Loads before it returns. A missing or faulty scene is logged, changes nothing and gives false.
    static bool Load(const std::string& name, eLoadMode mode = eLoadMode::SINGLE);
    static SceneLoad LoadAsync(const std::string& name, eLoadMode mode = eLoadMode::SINGLE);

    static bool Exists(const std::string& name);
    /// The scenes of the content folder, sorted, with the boot scene first. A scene's index is its place here.
    static std::vector<std::string> Names();
    /// The scene last loaded singly.
    static const std::string& ActiveName();
    /// That scene, then those added to it.
    static const std::vector<std::string>& LoadedNames();
    /// Builds a scene without running it, to find its faults. They are logged.
    static bool Check(const std::string& name);

    /// For the frame loop. True when a scene has replaced the others.
    static bool RunPendingLoads();

    static constexpr const char* BOOT = "Boot";
    /// After the scene's creation callbacks.
    static inline Event<const std::string&> OnLoaded;
};

} // namespace engine
