/*
 * Looks a setting up by splitting its name into a file and a member, then trying the player's file
 * before the shipped one. Each typed getter hands Get a fallback and the Reader method that
 * converts the value. Get returns the first value that reads without an error.
 */
#include "engine/device/Settings.h"

#include "engine/core/Log.h"
#include "engine/device/Folders.h"
#include "engine/reflect/Reader.h"
#include "engine/resources/ContentFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// The files of that name that exist, the player's first.
std::vector<fs::path> FilesNamed(std::string_view name) {
    std::vector<fs::path> files;
    const fs::path own = Folders::Persistent() / "settings" / fmt::format("{}.json", name);
    if (std::error_code ignored; fs::is_regular_file(own, ignored)) {
        files.push_back(own);
    }
    if (const std::optional<fs::path> shipped = ContentFolder::Find("settings", name, {".json"})) {
        files.push_back(*shipped);
    }
    return files;
}

template <class Value, class Read>
Value Get(std::string_view name, Value fallback, Read read) {
    // Without a dot both parts are the whole name, since npos + 1 wraps round to 0: "Volume" is
    // the member "Volume" of Volume.json.
    const std::size_t dot = name.find('.');
    for (const fs::path& file : FilesNamed(name.substr(0, dot))) {
        try {
            const Reader settings(ContentFolder::ReadJson(file), file.string());
            if (const std::optional<Reader> setting = settings.Member(name.substr(dot + 1))) {
                return static_cast<Value>(std::invoke(read, *setting));
            }
        } catch (const ContentError& error) {
            // Caught inside the loop, so that a fault in the player's file still leaves the
            // shipped one to try.
            Log::Error("[Settings] {}", error.what());
        }
    }
    return fallback;
}

} // namespace

std::string Settings::GetString(std::string_view name, std::string_view fallback) {
    return Get(name, std::string(fallback), &Reader::AsText);
}

int Settings::GetInt(std::string_view name, int fallback) {
    return Get(name, fallback, &Reader::AsInteger);
}

float Settings::GetFloat(std::string_view name, float fallback) {
    return Get(name, fallback, &Reader::AsFloat);
}

bool Settings::GetBool(std::string_view name, bool fallback) {
    return Get(name, fallback, &Reader::AsBool);
}

} // namespace engine
