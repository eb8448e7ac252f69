/*
 * Finds and reads content files across a stack of folders, in which an overlay's file hides one of
 * the same path further down. Lookups take a kind and a path without its extension, and refuse
 * paths that could leave the folders; the readers take a file's full path as it is. The folders
 * and the parsed JSON are shared by all callers.
 */
#include "engine/resources/ContentFolder.h"

#include "engine/core/Lasting.h"
#include "engine/reflect/Reader.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <limits>
#include <map>
#include <set>

namespace engine {
namespace {

namespace fs = std::filesystem;

// `searched` is never empty, and its last element is the root: overlays are only put in at the
// front.
struct Folders {
    /// The overlays, latest first, then the root.
    std::vector<fs::path> searched{"content"};
    std::map<fs::path, Json> parsed;
};

// Goes by the path's parts, so "a/../b" is refused although it ends up inside, while "a..b"
// passes. An empty path passes too, which lets `List` take in a whole kind.
bool StaysInside(const fs::path& path) {
    return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

} // namespace

void ContentFolder::SetRoot(fs::path root) {
    Lasting<Folders>().searched.back() = std::move(root);
}
const fs::path& ContentFolder::Root() {
    return Lasting<Folders>().searched.back();
}

void ContentFolder::AddOverlay(fs::path folder) {
    std::vector<fs::path>& searched = Lasting<Folders>().searched;
    searched.insert(searched.begin(), std::move(folder));
}

std::optional<fs::path> ContentFolder::Find(std::string_view kind, std::string_view path,
                                            const std::vector<std::string>& extensions) {
    if (!StaysInside(path)) {
        return std::nullopt;
    }
    std::error_code ignored;
    // Folders outrank extensions: an overlay's file with the last extension wins over the root's
    // with the first.
    for (const fs::path& root : Lasting<Folders>().searched) {
        for (const std::string& extension : extensions) {
            const fs::path file = root / kind / (std::string(path) + extension);
            if (fs::is_regular_file(file, ignored)) {
                return file;
            }
        }
    }
    return std::nullopt;
}

std::vector<std::string> ContentFolder::List(std::string_view kind, std::string_view folder,
                                             const std::vector<std::string>& extensions) {
    if (!StaysInside(folder)) {
        return {};
    }
    // A path found in several folders, or with several extensions, is listed once, and the result
    // is sorted.
    std::set<std::string> paths;
    std::error_code ignored;
    for (const fs::path& root : Lasting<Folders>().searched) {
        // With an error code, a folder that does not exist gives an empty walk instead of an
        // exception; an overlay need not have every kind.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / kind / folder, ignored)) {
            if (std::find(extensions.begin(), extensions.end(), entry.path().extension()) != extensions.end()) {
                // "content/records/items/a.json" becomes "items/a" for the kind "records", a form
                // that `Find` accepts.
                paths.insert(entry.path().lexically_relative(root / kind).replace_extension().generic_string());
            }
        }
    }
    return {paths.begin(), paths.end()};
}

std::string ContentFolder::ReadBytes(const fs::path& file) {
    return ReadStart(file, std::numeric_limits<std::size_t>::max());
}

std::string ContentFolder::ReadStart(const fs::path& file, std::size_t count) {
    // Opened at its end, so that the position gives the size.
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    if (!stream) {
        throw ContentError(fmt::format("{}: cannot be read", file.string()));
    }
    // Read into a string of the right size at once: copying the stream into a growing one was a noticeable part of
    // the start-up, which reads hundreds of files.
    const std::streamoff size = std::max<std::streamoff>(stream.tellg(), 0);
    // A file of 5000 bytes with a count of 16 gets a string of 16; a count beyond the size is cut
    // to the size.
    std::string bytes(static_cast<std::size_t>(std::min<std::uintmax_t>(static_cast<std::uintmax_t>(size), count)),
                      '\0');
    stream.seekg(0);
    stream.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Drops the padding if fewer bytes arrived than the size promised.
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(stream.gcount(), 0)));
    return bytes;
}

// Each file is parsed once, so later changes on disk go unseen. The reference stays valid as more
// files are added. A file that fails is not kept, and the next call tries it again.
const Json& ContentFolder::ReadJson(const fs::path& file) {
    std::map<fs::path, Json>& parsed = Lasting<Folders>().parsed;
    if (const auto found = parsed.find(file); found != parsed.end()) {
        return found->second;
    }
    try {
        constexpr bool ALLOW_COMMENTS = true;
        return parsed.emplace(file, Json::parse(ReadBytes(file), nullptr, true, ALLOW_COMMENTS)).first->second;
    } catch (const Json::exception& error) {
        throw ContentError(fmt::format("{}: {}", file.string(), error.what()));
    }
}

} // namespace engine
