#pragma once

#include "engine/core/Event.h"

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace engine {

/// How serious a log line is. EXCEPTION marks what escaped from a callback.
enum class eLogLevel { INFO, WARNING, ERROR, ASSERT, EXCEPTION };

/// One line of the log.
struct LogLine {
    eLogLevel level = eLogLevel::INFO;
    std::string text;

    bool IsError() const { return level >= eLogLevel::ERROR; }
};

/// The log. A single text is written as it stands; with more arguments it is a fmt format.
class Log {
public:
    static void Write(eLogLevel level, std::string_view text);
    static void Info(std::string_view text) { Write(eLogLevel::INFO, text); }
    static void Warning(std::string_view text) { Write(eLogLevel::WARNING, text); }
    static void Error(std::string_view text) { Write(eLogLevel::ERROR, text); }

    template <class First, class... Rest>
    static void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
        Info(fmt::format(format, first, rest...));
    }

    template <class First, class... Rest>
    static void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first,
                        const Rest&... rest) {
        Warning(fmt::format(format, first, rest...));
    }

    template <class First, class... Rest>
    static void Error(fmt::format_string<const First&, const Rest&...> format, const First& first,
                      const Rest&... rest) {
        Error(fmt::format(format, first, rest...));
    }

    /// Lines below this level are not printed to standard error; listeners still get them.
    static void SetPrintLevel(eLogLevel level);

    static inline Event<const LogLine&> OnLine;
};

} // namespace engine
