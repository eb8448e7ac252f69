#pragma once

#include <compare>
#include <optional>
#include <string>

/// A version of two to four numbers.
struct AppVersion {
    int major = 0;
    int minor = 0;
    std::optional<int> build;
    std::optional<int> revision;

    auto operator<=>(const AppVersion&) const = default;
};

/// The application's version, which is the build information's bundle version.
class AppVersionFacade {
public:
    static std::string _pAppVersionString();
    /// Throws `std::invalid_argument` when the text is no such version.
    static AppVersion _pAppVersion();
};
