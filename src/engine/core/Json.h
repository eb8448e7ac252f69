#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// JSON with members in insertion order. A .cpp that works with it includes <nlohmann/json.hpp> itself.
using Json = nlohmann::ordered_json;

} // namespace engine
