#pragma once

#include "engine/core/Json.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Scenes shipped apart from the content folder, as one JSON text: {"scenes": {"Name": {"objects": [...]}}}.
/// `Scenes` can load them by name for as long as the bundle exists.
class SceneBundle {
public:
    /// Null when the bytes are no bundle.
    static std::shared_ptr<SceneBundle> FromBytes(std::string_view bytes);
    static std::shared_ptr<SceneBundle> FromFile(const std::filesystem::path& file);
    /// The description of a scene in any open bundle, or null.
    static std::shared_ptr<const Json> FindScene(const std::string& name);

    std::vector<std::string> SceneNames() const;

private:
    std::shared_ptr<const Json> _scenes;
};

} // namespace engine
