/*
 * Keeps the progress file and its last good copy in one folder, locked against a second running
 * game. Load reads both, lets their commit counts decide which holds the later progress, and opens
 * the file for writing. Save then writes changed keys to it, and RenewCopy rebuilds the copy from
 * it. A file found damaged is renamed, not deleted, and a new one is made from the values at hand.
 */
#include "engine/storage/StoreFolder.h"

#include "engine/core/Log.h"
#include "engine/storage/StoreLog.h"

#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

namespace fs = std::filesystem;

// A file that cannot be looked up, for whatever reason, counts as missing.
bool Exists(const fs::path& file) {
    std::error_code ignored;
    return fs::exists(file, ignored);
}

/// SQLite tells no more than "disk I/O error" or "unable to open database file" when the file or what lies beside it
/// cannot be used. This finds the reason, or else gives SQLite's words.
std::string Explain(const fs::path& file, const StoreError& error) {
    for (const char* suffix : {"-wal", "-journal"}) {
        const fs::path companion = file.string() + suffix;
        std::error_code ignored;
        const fs::file_status status = fs::status(companion, ignored);
        if (fs::exists(status) && !fs::is_regular_file(status)) {
            return fmt::format("{} is in the way: it is a {}, where SQLite keeps a file of its own", companion.string(),
                               fs::is_directory(status) ? "folder" : "special file");
        }
    }
    // A missing file is no obstacle in itself, so it is left to the folder's check below.
    if (access(file.c_str(), W_OK) != 0 && errno != ENOENT) {
        return fmt::format("the game may not write to it ({})", std::strerror(errno));
    }
    // SQLite creates its log or journal beside the file, so a writable file in a read-only folder
    // is not enough.
    if (access(file.parent_path().c_str(), W_OK) != 0) {
        return fmt::format("the game may not write to its folder ({})", std::strerror(errno));
    }
    return error.what();
}

} // namespace

StoreFolder::StoreFolder(const fs::path& folder)
    : _file(folder / "progress.db"), _copy(folder / "progress.good.db"), _lock(nullptr, &std::fclose) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        throw StoreError(fmt::format("Progress cannot be kept in {}: {}", folder.string(), error.message()));
    }
    // Appending creates the file if needed and leaves its contents alone. The "e" keeps child
    // programs from inheriting the descriptor, and the lock with it.
    _lock.reset(std::fopen((folder / "progress.lock").c_str(), "ae"));
    if (!_lock) {
        throw StoreError(fmt::format("Progress cannot be kept in {}: {}", folder.string(), std::strerror(errno)));
    }
    // Fails at once instead of waiting. The system drops the lock when the descriptor closes, so a
    // crash leaves none behind.
    if (flock(fileno(_lock.get()), LOCK_EX | LOCK_NB) != 0) {
        throw StoreError(fmt::format("The game is already running with the progress in {}", folder.string()));
    }
}

StoreValues StoreFolder::Load() {
    // Looked for before SQLite opens the file, because SQLite quietly ignores a log from its first
    // bad part on.
    const std::optional<std::string> logDamage = StoreLog::FindDamage(_file.string() + "-wal");
    std::optional<Saved> saved = ReadOrSetAside(_file);
    // Beside a readable file the copy is a mere spare, and trouble opening it only warns. Without
    // one it is the last source, so a plain error stops the opening.
    std::optional<Saved> copy = saved ? ReadCopyBeside() : ReadOrSetAside(_copy);
    // Taken now, since the copy may be dropped or moved from below.
    _copyAsFound = copy ? copy->values : StoreValues();
    if (saved && logDamage) {
        Log::Warning("The log of {} is damaged ({}); both are kept as {}", _file.string(), *logDamage, SetAside(_file));
        _howOpened = Store::eOpened::RESTORED;
        // What SQLite could read of it may still be later than the copy.
        if (!copy || copy->commits < saved->commits) {
            Log::Warning("Progress is restored as far as its log could be read");
            copy.reset();
        } else {
            // On equal counts the undamaged copy wins: with 41 commits in both it is used, while a
            // file with 42 against 41 is kept.
            saved.reset();
        }
    } else if (saved && copy && copy->commits > saved->commits) {
        // The copy is made from the file, so it should not be ahead. A copy at 60 beside a file at
        // 52 means that eight commits went missing.
        Log::Warning("{} holds less than its last good copy, as when its log is lost or cut, and is kept as {}",
                     _file.string(), SetAside(_file));
        saved.reset();
    }
    if (!saved && copy) {
        Log::Warning("Progress is restored from its last good copy");
        saved = std::move(copy);
        _howOpened = Store::eOpened::RESTORED;
    } else if (!saved && _hasSetAside) {
        // With nothing set aside either, this is a first start and not a loss.
        _howOpened = Store::eOpened::AFRESH;
    }
    const Saved loaded = std::move(saved).value_or(Saved());
    // Set before opening for writing, where a new file takes this count. Starting lower would make
    // that file look older than the copy on the next load.
    _commits = loaded.commits;
    try {
        OpenForWriting(loaded.values);
        RenewCopy();
    } catch (const StoreError& error) {
        // Not fatal: the game can run on the loaded values, and Save tries to open the file again.
        Log::Warning("{} cannot be written for now: {}", _file.string(), Explain(_file, error));
    }
    return loaded.values;
}

void StoreFolder::Save(const StoreValues& values, const StoreKeys& changedKeys) {
    // Empty after opening failed or damage was found. If the file is gone, a new one is made from
    // all the values, not just the changed ones.
    if (!_database) {
        OpenForWriting(values);
    }
    try {
        _database->Write(values, changedKeys);
    } catch (const DamagedStoreError&) {
        // Memory has everything, so the next try starts a new file from it.
        _database.reset();
        // The connection had to be closed first, as its files are renamed here.
        SetAside(_file);
        throw;
    }
}

bool StoreFolder::RenewCopy() {
    try {
        if (_database) {
            const int commits = _database->Commits();
            // Read verifies the file first and throws on damage, so a bad file does not replace
            // the good copy.
            StoreDatabase::Create(_copy, _database->Read(), commits);
            // Remembered for a file made anew later: if the copy is at 60, that file starts at 60
            // and its first save makes it 61, ahead of the copy.
            _commits = commits;
        }
        return true;
    } catch (const StoreError& error) {
        Log::Warning("{} cannot be renewed: {}", _copy.string(), Explain(_copy, error));
        return false;
    }
}

std::optional<StoreFolder::Saved> StoreFolder::ReadOrSetAside(const fs::path& file) {
    if (!Exists(file)) {
        return std::nullopt;
    }
    try {
        StoreDatabase database(file);
        Saved saved{database.Read(), database.Commits()};
        return saved;
    } catch (const DamagedStoreError& error) {
        Log::Warning("{} is damaged ({}) and is kept as {}", file.string(), error.what(), SetAside(file));
        return std::nullopt;
    } catch (const StoreError& error) {
        // The file may be sound and merely busy or barred, so it stays in place and the opening
        // fails, instead of the game starting without it.
        throw StoreError(fmt::format("{} cannot be opened: {}", file.string(), Explain(file, error)));
    }
}

std::optional<StoreFolder::Saved> StoreFolder::ReadCopyBeside() {
    try {
        return ReadOrSetAside(_copy);
    } catch (const StoreError& error) {
        Log::Warning("{}", error.what());
        return std::nullopt;
    }
}

void StoreFolder::OpenForWriting(const StoreValues& values) {
    if (!Exists(_file)) {
        SetAside(_file); // A log left without its file must not be replayed into the new one.
        StoreDatabase::Create(_file, values, _commits);
    }
    StoreDatabase database(_file);
    database.UseWriteAheadLog();
    // Kept only once the log is in use, so a failure above leaves the database unset for the next
    // try.
    _database = std::move(database);
}

/// Moves a file and SQLite's companions of it to a name that nothing has yet, and gives that name.
std::string StoreFolder::SetAside(const fs::path& file) {
    std::string aside;
    // Counts up past names already taken: if progress.db.damaged-1 exists, the next is
    // progress.db.damaged-2.
    for (int number = 1; aside.empty() || Exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    }
    // The file itself goes last. If a companion cannot be moved, the file is still in its place,
    // and no log is left alone to be replayed into a new one. Equal suffixes keep the moved log
    // paired with its file.
    for (const char* suffix : {"-wal", "-journal", ""}) {
        std::error_code error;
        fs::rename(file.string() + suffix, aside + suffix, error);
        if (error && error != std::errc::no_such_file_or_directory) {
            throw StoreError(fmt::format("{} cannot be set aside: {}", file.string(), error.message()));
        }
        _hasSetAside = _hasSetAside || !error;
    }
    return aside;
}

} // namespace engine
