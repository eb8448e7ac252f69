#include "engine/storage/StoreFolder.h"

#include "engine/core/Log.h"

#include <sys/file.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

namespace fs = std::filesystem;

bool Exists(const fs::path& file) {
    std::error_code ignored;
    return fs::exists(file, ignored);
}

/// Moves a file and SQLite's companions of it to a name that nothing has yet, and gives that name.
std::string SetAside(const fs::path& file) {
    std::string aside;
    for (int number = 1; aside.empty() || Exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    }
    for (const char* suffix : {"-wal", "-journal", ""}) {
        std::error_code error;
        fs::rename(file.string() + suffix, aside + suffix, error);
        if (error && error != std::errc::no_such_file_or_directory) {
            throw StoreError(fmt::format("{} cannot be set aside: {}", file.string(), error.message()));
        }
    }
    return aside;
}

} // namespace

StoreFolder::StoreFolder(const fs::path& folder)
    : _file(folder / "progress.db"), _copy(folder / "progress.good.db"), _lock(nullptr, &std::fclose) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    _lock.reset(std::fopen((folder / "progress.lock").c_str(), "ae"));
    if (!_lock) {
        throw StoreError(fmt::format("Progress cannot be kept in {}: {}", folder.string(), std::strerror(errno)));
    }
    if (flock(fileno(_lock.get()), LOCK_EX | LOCK_NB) != 0) {
        throw StoreError(fmt::format("The game is already running with the progress in {}", folder.string()));
    }
}

StoreValues StoreFolder::Load() {
    std::optional<StoreValues> values = ReadOrSetAside(_file);
    if (values) {
        _copyAsFound = ReadCopyQuietly();
    } else {
        values = ReadOrSetAside(_copy);
        if (values) {
            Log::Warning("Progress is restored from its last good copy");
            _copyAsFound = *values;
        }
    }
    const StoreValues loaded = std::move(values).value_or(StoreValues());
    try {
        OpenForWriting(loaded);
        RenewCopy();
    } catch (const StoreError& error) {
        Log::Warning("{} cannot be written for now: {}", _file.string(), error.what());
    }
    return loaded;
}

void StoreFolder::Save(const StoreValues& values, const StoreKeys& changedKeys) {
    if (!_database) {
        OpenForWriting(values);
    }
    try {
        _database->Write(values, changedKeys);
    } catch (const DamagedStoreError&) {
        // Memory has everything, so the next try starts a new file from it.
        _database.reset();
        SetAside(_file);
        throw;
    }
}

void StoreFolder::RenewCopy() {
    try {
        if (_database) {
            StoreDatabase::Create(_copy, _database->Read());
        }
    } catch (const StoreError& error) {
        Log::Warning("{} cannot be renewed: {}", _copy.string(), error.what());
    }
}

std::optional<StoreValues> StoreFolder::ReadOrSetAside(const fs::path& file) {
    if (!Exists(file)) {
        return std::nullopt;
    }
    try {
        return StoreDatabase(file).Read();
    } catch (const DamagedStoreError& error) {
        Log::Warning("{} is damaged ({}) and is kept as {}", file.string(), error.what(), SetAside(file));
        return std::nullopt;
    } catch (const StoreError& error) {
        throw StoreError(fmt::format("{} cannot be read: {}", file.string(), error.what()));
    }
}

StoreValues StoreFolder::ReadCopyQuietly() const {
    // A copy that cannot be read is renewed at once, so its fault is no news.
    try {
        return Exists(_copy) ? StoreDatabase(_copy).Read() : StoreValues();
    } catch (const StoreError&) {
        return {};
    }
}

void StoreFolder::OpenForWriting(const StoreValues& values) {
    if (!Exists(_file)) {
        SetAside(_file); // A log left without its file must not be replayed into the new one.
        StoreDatabase::Create(_file, values);
    }
    StoreDatabase database(_file);
    database.UseWriteAheadLog();
    _database = std::move(database);
}

} // namespace engine
