#pragma once

#include "engine/Engine.h"

namespace drive {

/// The paths of the templates that load on their own. Those in "Bases/" lack the model that their references point
/// into, and are checked through the templates that use them.
inline std::vector<std::string> WholeTemplates() {
    std::vector<std::string> paths = Resources::List(SceneObject::StaticType());
    std::erase_if(paths, [](const std::string& path) { return path.starts_with("Bases/"); });
    return paths;
}

} // namespace drive
