#pragma once

#include <optional>
#include <string>
#include <vector>

/// Archive operations. This platform has none, so they do nothing.
class ZipUtil {
public:
    using Paths = std::vector<std::string>;

    static void Unzip(const std::string& /*zipFilePath*/, const std::string& /*location*/) {}
    static void Zip(const std::string& /*zipFileName*/, const Paths& /*files*/) {}
    static std::optional<Paths> ZipDirectoryContents(const std::string& /*zipFileName*/,
                                                     const std::string& /*directoryPath*/) {
        return std::nullopt;
    }
};
