/*
 * Parses bundles of scenes and lets a scene be found by name across the open ones. `FromBytes`
 * keeps the "scenes" object and enters the bundle in a shared list, which `FindScene` searches.
 * The list holds weak pointers, so it keeps no bundle alive.
 */
#include "engine/resources/SceneBundle.h"

#include "engine/core/Lasting.h"
#include "engine/reflect/Reader.h"
#include "engine/resources/ContentFolder.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using OpenBundles = std::vector<std::weak_ptr<SceneBundle>>;

} // namespace

std::shared_ptr<SceneBundle> SceneBundle::FromBytes(std::string_view bytes) {
    Json json = Json::parse(bytes, nullptr, false, true);
    // Parsing without exceptions gives a value that is no object on bad text. That test has to
    // come first, as `[]` with a key throws on most other values; a missing "scenes" becomes null
    // and fails the second test.
    if (!json.is_object() || !json["scenes"].is_object()) {
        return nullptr;
    }
    auto bundle = std::make_shared<SceneBundle>();
    bundle->_scenes = std::make_shared<const Json>(std::move(json["scenes"]));
    Lasting<OpenBundles>().push_back(bundle);
    return bundle;
}

std::shared_ptr<SceneBundle> SceneBundle::FromFile(const std::filesystem::path& file) {
    try {
        return FromBytes(ContentFolder::ReadBytes(file));
    } catch (const ContentError&) {
        return nullptr;
    }
}

std::shared_ptr<const Json> SceneBundle::FindScene(const std::string& name) {
    // In the order of opening, so the earliest open bundle wins when two share a scene name.
    for (const std::weak_ptr<SceneBundle>& open : Lasting<OpenBundles>()) {
        const std::shared_ptr<SceneBundle> bundle = open.lock();
        if (bundle != nullptr && bundle->_scenes->contains(name)) {
            // Points at one scene but shares ownership of them all, so the description stays valid
            // even if the bundle goes.
            return {bundle->_scenes, &bundle->_scenes->at(name)};
        }
    }
    return nullptr;
}

std::vector<std::string> SceneBundle::SceneNames() const {
    std::vector<std::string> names;
    for (const auto& scene : _scenes->items()) {
        names.push_back(scene.key());
    }
    return names;
}

} // namespace engine
