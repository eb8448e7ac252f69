/*
 * Works out the folders for shipped files and for the player's data. The player's folder starts
 * from the environment, can be replaced, and is created when asked for.
 */
#include "engine/device/Folders.h"

#include "engine/core/Lasting.h"
#include "engine/resources/ContentFolder.h"

#include <cstdlib>

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path FromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr ? value : "";
}

fs::path DataHome() {
    const fs::path chosen = FromEnvironment("XDG_DATA_HOME");
    // A relative value is passed over, as the XDG rules ask. With HOME at "/home/player" the
    // result is then "/home/player/.local/share".
    return chosen.is_absolute() ? chosen : FromEnvironment("HOME") / ".local/share";
}

struct Chosen {
    fs::path persistent = DataHome() / "ostra";
};

} // namespace

fs::path Folders::Data() {
    return fs::absolute(ContentFolder::Root());
}

fs::path Folders::Streaming() {
    return Data() / "streaming";
}

fs::path Folders::Persistent() {
    const fs::path& folder = Lasting<Chosen>().persistent;
    std::error_code ignored; // Whoever writes there reports the failure.
    fs::create_directories(folder, ignored);
    return folder;
}

void Folders::SetPersistent(const fs::path& folder) {
    // Made absolute now, so that a later change of working directory does not move it.
    Lasting<Chosen>().persistent = fs::absolute(folder);
}

} // namespace engine
