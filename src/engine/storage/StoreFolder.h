#pragma once

#include "engine/storage/StoreDatabase.h"

#include <cstdio>
#include <optional>

namespace engine {

/// The files behind the store: the progress file, its last good copy, and a lock that keeps a second game out.
class StoreFolder {
public:
    /// Throws `StoreError` when the folder cannot be used, or is in use.
    explicit StoreFolder(const std::filesystem::path& folder);

    /// Reads the progress. A damaged file is set aside, and the last good copy takes its place; so it does when the
    /// copy holds later progress than the file, whose log must have been lost.
    StoreValues Load();
    /// What `Load` found.
    Store::eOpened HowOpened() const { return _howOpened; }
    /// The last good copy as `Load` found it, before renewing it: empty when it was missing or could not be read.
    const StoreValues& CopyAsFound() const { return _copyAsFound; }
    /// Throws `StoreError`, and then nothing was written.
    void Save(const StoreValues& values, const StoreKeys& changedKeys);
    /// Makes what is saved now the last good copy. On failure the older copy stays, and this gives false.
    bool RenewCopy();

private:
    /// What a file holds.
    struct Saved {
        StoreValues values;
        int commits = 0;
    };

    std::optional<Saved> ReadOrSetAside(const std::filesystem::path& file);
    /// Only for comparing: a copy that cannot be opened does not keep the game from its progress.
    std::optional<Saved> ReadCopyBeside();
    void OpenForWriting(const StoreValues& values);
    std::string SetAside(const std::filesystem::path& file);

    std::filesystem::path _file;
    std::filesystem::path _copy;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> _lock;
    StoreValues _copyAsFound;
    /// None until the disk has had room for it.
    std::optional<StoreDatabase> _database;
    /// At least the count of the last good copy, so that a file made anew is never taken for an older one.
    int _commits = 0;
    bool _hasSetAside = false;
    Store::eOpened _howOpened = Store::eOpened::AS_SAVED;
};

} // namespace engine
