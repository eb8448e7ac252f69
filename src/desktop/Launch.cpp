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

#include <malloc.h>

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

/// Large blocks, such as decoded pictures and the driver's copies of them, go straight back to the system when they
/// are freed. Otherwise the allocator soon raises its threshold for that, and such blocks leave holes in the heap
/// that the process keeps. Setting the threshold also fixes the one for trimming the top of the heap at 128 KB,
/// which handed memory back and fetched it again every frame; that cost some 4% of the frame rate.
void ReturnLargeBlocks() {
    constexpr int LARGE_BLOCK_BYTES = 256 * 1024;
    constexpr int TRIMMED_BYTES = 32 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
    mallopt(M_TRIM_THRESHOLD, TRIMMED_BYTES);
}

/// The interface draws the pictures of a new screen on threads of their own. Each would get an arena of its own from
/// the allocator, and with the threshold above an arena keeps what it once held until the next scene load. The game's
/// threads hold little for long, so they share the main one.
void ShareOneArena() {
    mallopt(M_ARENA_MAX, 1);
}

void InstallStandIns() {
    AndroidStandIn::Install();
    PublisherStandIn::Install();
}

} // namespace

void PrepareLaunch(const LaunchOptions& options) {
    ReturnLargeBlocks();
    ShareOneArena();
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
