#pragma once

#include "engine/core/Json.h"

#include <string>

/// Prints dictionaries and arrays for the log.
class JsonUtils {
public:
    /// Only looks like JSON: a dictionary's plain values are all quoted, an array's never, and nothing is escaped.
    static std::string ToJsonString(const engine::Json& value);
};
