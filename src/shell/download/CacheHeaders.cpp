#include "shell/download/CacheHeaders.h"

#include "engine/Engine.h"
#include "engine/core/Strings.h"

namespace {

constexpr std::string_view NEW_LINE = "\r\n";
constexpr char QUOTE = '"';
constexpr std::string_view NAME_END = "\":\"";
constexpr int NEVER_FRESH_SECONDS = -1;

/// The period that one directive of a CACHE-CONTROL header sets, if it sets any.
std::optional<int> SecondsOf(std::string_view directive) {
    if (Strings::Contains(directive, CacheHeaders::MAX_AGE_KEY)) {
        const std::vector<std::string> parts = Strings::Split(directive, '=');
        if (parts.size() != 2) {
            return std::nullopt;
        }
        const int seconds = Strings::ParseInt(parts[1]).value_or(0);
        return seconds != 0 ? seconds : NEVER_FRESH_SECONDS;
    }
    if (Strings::Contains(directive, "no-cache") || Strings::Contains(directive, "no-store")) {
        return NEVER_FRESH_SECONDS;
    }
    return std::nullopt;
}

} // namespace

std::string CacheHeaders::FilePathFor(std::string_view copyPath) {
    const std::size_t mark = copyPath.find_last_of("./");
    const bool hasExtension = mark != std::string_view::npos && copyPath[mark] == '.';
    return std::string(hasExtension ? copyPath.substr(0, mark) : copyPath) + "_headerInfo.txt";
}

void CacheHeaders::Add(const std::string& name, const std::string& value) {
    if (!Find(name)) {
        _headers.emplace_back(name, value);
    }
}

void CacheHeaders::AddFromFileText(std::string_view text) {
    // Values may hold quotes of their own, so each line is split once only.
    for (const std::string& line : Strings::Split(text, '\n')) {
        const std::size_t opening = line.find(QUOTE);
        const std::size_t middle = line.find(NAME_END);
        const std::size_t closing = line.rfind(QUOTE);
        if (middle != std::string::npos && middle > opening + 1 && closing >= middle + NAME_END.size()) {
            const std::size_t value = middle + NAME_END.size();
            Add(line.substr(opening + 1, middle - opening - 1), line.substr(value, closing - value));
        }
    }
}

std::string CacheHeaders::ToFileText() const {
    std::vector<std::string> lines;
    for (const auto& [name, value] : _headers) {
        lines.push_back(fmt::format("{}\t\"{}{}{}\"", NEW_LINE, name, NAME_END, value));
    }
    return fmt::format("{{{}{}}}", Strings::Join(lines, ","), NEW_LINE);
}

DateTime CacheHeaders::DownloadTime() const {
    const std::optional<std::string> text = Find(DATE_KEY);
    if (!text) {
        return Clock::Now();
    }
    const std::optional<DateTime> date = DateTime::ParseHttp(*text);
    return date ? Clock::ToLocal(*date) : DateTime();
}

std::optional<TimeSpan> CacheHeaders::FreshnessPeriod() const {
    const std::optional<std::string> directives = Find(CACHE_CONTROL_KEY);
    if (!directives) {
        return std::nullopt;
    }
    int seconds = NEVER_FRESH_SECONDS;
    for (const std::string& directive : Strings::Split(*directives, ',')) {
        seconds = SecondsOf(directive).value_or(seconds);
    }
    return TimeSpan::FromSeconds(seconds);
}

std::optional<std::string> CacheHeaders::Find(std::string_view name) const {
    for (const auto& header : _headers) {
        if (header.first == name) {
            return header.second;
        }
    }
    return std::nullopt;
}
