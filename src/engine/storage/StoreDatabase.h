#pragma once

#include "engine/storage/Store.h"

#include <map>
#include <memory>
#include <set>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

using StoreValue = std::variant<int, float, std::string>;
using StoreValues = std::map<std::string, StoreValue, std::less<>>;
using StoreKeys = std::set<std::string, std::less<>>;

/// The file does not hold what was saved in it. A full or read-only disk is a plain `StoreError`.
class DamagedStoreError : public StoreError {
public:
    using StoreError::StoreError;
};

/// One SQLite file of keys and values. Everything here throws `StoreError`.
///
/// Each commit also counts itself in the file's header, so that of two files the one with the higher count holds the
/// later progress: a file whose log was lost holds a lower count than a copy made from it before.
class StoreDatabase {
public:
    /// Writes a whole new file, with that count of commits, which takes the place of `file` only once it is complete.
    /// A draft that could not be completed is removed.
    static void Create(const std::filesystem::path& file, const StoreValues& values, int commits);

    /// The file must exist.
    explicit StoreDatabase(const std::filesystem::path& file);

    /// Checks the file, then reads all of it.
    StoreValues Read();
    /// How many commits the file holds.
    int Commits();
    /// Makes later writes cheap, by appending them to a log beside the file.
    void UseWriteAheadLog();
    /// In one transaction. A key that `values` lacks is deleted.
    void Write(const StoreValues& values, const StoreKeys& keys);

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    StoreDatabase(const std::filesystem::path& file, int flags);

    void Verify();
    Statement Prepare(const char* sql);
    /// Whether there is a row to read.
    bool Step(const Statement& statement);
    void Execute(const char* sql);
    void WriteRows(const StoreValues& values, const StoreKeys& keys);
    void Check(int result);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

} // namespace engine
