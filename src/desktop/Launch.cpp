#include "desktop/Launch.h"

#include "BuildConfig.h"
#include "desktop/stand_ins/AndroidStandIn.h"
#include "desktop/stand_ins/publisher/PublisherStandIn.h"
#include "engine/Engine.h"
#include "engine/app/Application.h"
#include "engine/device/Folders.h"
#include "engine/device/Locale.h"
#include "engine/resources/ContentFolder.h"
#include "engine/resources/Scenes.h"
#include "engine/storage/Store.h"
#include "engine/text/Font.h"

namespace fs = std::filesystem;

namespace {

/// An installed game has its content beside its program's folder; any other uses the sources'.
fs::path DefaultContentFolder() {
    std::error_code ignored;
    const fs::path program = fs::read_symlink("/proc/self/exe", ignored);
    const fs::path installed = program.parent_path().parent_path() / "share" / "ostra";
    return fs::is_directory(installed, ignored) ? installed : fs::path(BuildConfig::SOURCE_DIR) / "content";
}

void FindContent(const fs::path& chosen) {
    ContentFolder::SetRoot(fs::absolute(chosen.empty() ? DefaultContentFolder() : chosen));
    if (!Scenes::Exists(Scenes::BOOT)) {
        throw std::runtime_error(fmt::format("The game's content is not in {}. Name its folder with --data-dir.",
                                             ContentFolder::Root().string()));
    }
}

/// Without any font no text could be drawn, and the player could not even agree to the terms.
void RequireFonts() {
    try {
        Font::Get(eFont::BODY);
    } catch (const ContentError& error) {
        throw std::runtime_error(fmt::format("The game's texts cannot be drawn. {}", error.what()));
    }
}

void InstallStandIns() {
    AndroidStandIn::Install();
    PublisherStandIn::Install();
}

} // namespace

void PrepareLaunch(const LaunchOptions& options) {
    Log::SetPrintLevel(options.isVerbose ? eLogLevel::INFO : eLogLevel::WARNING);
    FindContent(options.dataDir);
    RequireFonts();
    if (!options.userDir.empty()) {
        Folders::SetPersistent(options.userDir);
    }
    Store::Open(Folders::Persistent());

    if (!options.language.empty()) {
        Locale::Override(options.language);
    }
    Display::SetSize(options.size);
    Random::Seed(options.seed);
    Application::SetDeveloper(options.isDeveloper);
    InstallStandIns();
}

void LoadFirstScene(const LaunchOptions& options) {
    Application::SetEditor(!options.scene.empty());
    if (!Scenes::Load(options.scene.empty() ? Scenes::BOOT : options.scene)) {
        throw std::runtime_error("The first scene cannot be loaded.");
    }
}
