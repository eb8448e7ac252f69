#pragma once

#include "engine/core/DateTime.h"
#include "engine/web/WebRequest.h"

/// A response's headers: what they say about the freshness of its cached copy, and the file that keeps them beside it.
class CacheHeaders {
public:
    static constexpr std::string_view DATE_KEY = "DATE";
    static constexpr std::string_view CACHE_CONTROL_KEY = "CACHE-CONTROL";
    static constexpr std::string_view MAX_AGE_KEY = "max-age";

    /// Where the headers of the copy at that path are kept.
    static std::string FilePathFor(std::string_view copyPath);

    /// A name that is present already keeps its value.
    void Add(const std::string& name, const std::string& value);
    void AddFromFileText(std::string_view text);
    /// One quoted pair a line, between braces. Nothing is escaped.
    std::string ToFileText() const;

    /// Local time. The present without a date, and the earliest time for one that cannot be read.
    engine::DateTime DownloadTime() const;
    /// How long the copy stays fresh; negative when it never is. None when the response does not say.
    std::optional<engine::TimeSpan> FreshnessPeriod() const;

private:
    std::optional<std::string> Find(std::string_view name) const;

    engine::WebFields _headers;
};
