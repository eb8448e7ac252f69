#pragma once

#include "engine/Engine.h"

/// Takes the place of a logger whose lines are not wanted.
class NoDebugLogger {
public:
    static void Log(std::string_view /*message*/, const Object* /*context*/ = nullptr) {}
    static void LogWarning(std::string_view /*message*/, const Object* /*context*/ = nullptr) {}
    static void LogError(std::string_view /*message*/, const Object* /*context*/ = nullptr) {}
};
