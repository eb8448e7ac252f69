#pragma once

#include "engine/core/Log.h"

namespace drive {

/// Reports a rule of the content that its subject breaks.
inline void Require(bool holds, std::string_view subject, std::string_view rule) {
    if (!holds) {
        engine::Log::Error("{}: {}", subject, rule);
    }
}

} // namespace drive
