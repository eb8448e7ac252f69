/*
 * Builds scenes from bundles or the content folder and puts their objects into the scene tree, at
 * once or when the frame loop calls `RunPendingLoads`. `Build` makes a detached tree and turns
 * errors into log lines; `Load` clears the old scene only after that has worked, then moves the
 * new roots over and announces the scene. The active name, the loaded names and the waiting loads
 * are shared state.
 */
#include "engine/resources/Scenes.h"

#include "engine/core/Lasting.h"
#include "engine/core/Log.h"
#include "engine/resources/ContentFolder.h"
#include "engine/resources/SceneBundle.h"
#include "engine/resources/TreeLoader.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneTree.h"

#include <algorithm>

namespace engine {
namespace {

struct PendingLoad {
    std::string name;
    eLoadMode mode = eLoadMode::SINGLE;
    // Shares its outcome with the copy returned to the caller, who thus sees the result.
    SceneLoad operation;
};

struct SceneState {
    std::string activeName;
    std::vector<std::string> loadedNames;
    std::vector<PendingLoad> pending;
};

std::optional<std::filesystem::path> FindFile(const std::string& name) {
    return ContentFolder::Find("scenes", name, {".json"});
}

std::unique_ptr<SceneObject> BuildFrom(const Reader& source) {
    TreeLoader loader;
    std::unique_ptr<SceneObject> holder = loader.BuildScene(source);
    // Runs when the whole tree stands, so a field can refer to an object that comes later in the
    // file.
    loader.ReadFields();
    return holder;
}

// Gives null after logging. A bundled scene hides a content file of the same name.
std::unique_ptr<SceneObject> Build(const std::string& name) {
    try {
        if (const std::shared_ptr<const Json> bundled = SceneBundle::FindScene(name)) {
            return BuildFrom(Reader(*bundled, "bundled scene " + name));
        }
        if (const auto file = FindFile(name)) {
            return BuildFrom(Reader(ContentFolder::ReadJson(*file), file->string()));
        }
        Log::Error("[Scenes] There is no scene \"{}\"", name);
    } catch (const std::exception& error) {
        Log::Error("[Scenes] The scene \"{}\" cannot be loaded: {}", name, error.what());
    }
    return nullptr;
}

} // namespace

Wait SceneLoad::Done() const {
    // Captures a copy, which shares the outcome, so the wait still works after the caller's
    // `SceneLoad` is gone.
    return {Wait::ePoint::AFTER_SCENE_LOADS, [load = *this] { return load.IsDone(); }, true};
}

bool Scenes::Load(const std::string& name, eLoadMode mode) {
    // Comes before any change, so a failed build leaves the running scene as it was.
    const std::unique_ptr<SceneObject> holder = Build(name);
    if (holder == nullptr) {
        return false;
    }
    // A copy: the caller's text may belong to the scene that is about to go, or to the lists below.
    const std::string loadedName = name;
    SceneState& state = Lasting<SceneState>();
    if (mode == eLoadMode::SINGLE) {
        Lifecycle::DestroyObjects(SceneTree::UnkeptRoots());
        state.activeName = loadedName;
        state.loadedNames.clear();
    }
    state.loadedNames.push_back(loadedName);

    // A list of its own, because the loop takes the children out of the holder.
    const std::vector<Ref<SceneObject>> roots = holder->Children();
    for (const Ref<SceneObject>& root : roots) {
        SceneTree::Insert(SceneTree::Extract(*root), nullptr);
    }
    // Waits until all roots are in the tree, so the callbacks of one can find the others.
    Lifecycle::Refresh(roots);
    Guarded(nullptr, [&] { OnLoaded.Raise(loadedName); });
    return true;
}

SceneLoad Scenes::LoadAsync(const std::string& name, eLoadMode mode) {
    return Lasting<SceneState>().pending.emplace_back(PendingLoad{name, mode, {}}).operation;
}

bool Scenes::RunPendingLoads() {
    bool hasReplaced = false;
    // The list is emptied first. A callback that asks for another load during the loop adds to the
    // new list, which waits for the next call, and does not disturb this iteration.
    for (const PendingLoad& load : std::exchange(Lasting<SceneState>().pending, {})) {
        const bool hasLoaded = Load(load.name, load.mode);
        *load.operation._outcome = hasLoaded ? SceneLoad::eOutcome::LOADED : SceneLoad::eOutcome::FAILED;
        // A single load followed by an additive one gives true; a single load that failed does not
        // count.
        hasReplaced = hasReplaced || (hasLoaded && load.mode == eLoadMode::SINGLE);
    }
    return hasReplaced;
}

bool Scenes::Exists(const std::string& name) {
    return SceneBundle::FindScene(name) != nullptr || FindFile(name);
}

std::vector<std::string> Scenes::Names() {
    std::vector<std::string> names = ContentFolder::List("scenes", "", {".json"});
    // Stable, so the rest stay sorted: "Attic", "Boot", "Cellar" becomes "Boot", "Attic",
    // "Cellar". Bundled scenes are not listed.
    std::stable_partition(names.begin(), names.end(), [](const std::string& name) { return name == BOOT; });
    return names;
}

const std::string& Scenes::ActiveName() {
    return Lasting<SceneState>().activeName;
}
const std::vector<std::string>& Scenes::LoadedNames() {
    return Lasting<SceneState>().loadedNames;
}
bool Scenes::Check(const std::string& name) {
    // The tree is never inserted and is destroyed at the end of this statement.
    return Build(name) != nullptr;
}

} // namespace engine
