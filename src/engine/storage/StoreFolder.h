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

    /// Reads the progress. A damaged file is set aside, and the last good copy takes its place.
    StoreValues Load();
    /// The last good copy as `Load` found it, before renewing it: empty when it was missing or could not be read.
    const StoreValues& CopyAsFound() const { return _copyAsFound; }
    /// Throws `StoreError`, and then nothing was written.
    void Save(const StoreValues& values, const StoreKeys& changedKeys);
    /// Makes what is saved now the last good copy. On failure the older copy stays.
    void RenewCopy();

private:
    std::optional<StoreValues> ReadOrSetAside(const std::filesystem::path& file);
    StoreValues ReadCopyQuietly() const;
    void OpenForWriting(const StoreValues& values);

    std::filesystem::path _file;
    std::filesystem::path _copy;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> _lock;
    StoreValues _copyAsFound;
    /// None until the disk has had room for it.
    std::optional<StoreDatabase> _database;
};

} // namespace engine
