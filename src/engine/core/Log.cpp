/*
 * Prints a line to standard error if it reaches the print level, then raises it to the listeners
 * whatever its level.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {

eLogLevel printLevel = eLogLevel::WARNING;

const char* Label(const LogLine& line) {
    if (line.IsError()) {
        return "error";
    }
    return line.level == eLogLevel::WARNING ? "warning" : "info";
}

} // namespace

void Log::Write(eLogLevel level, std::string_view text) {
    // The owned copy ends in a null, which `fprintf` needs.
    const LogLine line{level, std::string(text)};
    if (level >= printLevel) {
        std::fprintf(stderr, "%s: %s\n", Label(line), line.text.c_str());
    }
    OnLine.Raise(line);
}

void Log::SetPrintLevel(eLogLevel level) {
    printLevel = level;
}

} // namespace engine
