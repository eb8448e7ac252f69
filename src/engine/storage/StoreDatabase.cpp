/*
 * Reads and writes one SQLite file of keys and values. Each SQLite result passes through Check,
 * which sorts failures into damage, for which a caller may give the file up, and plain errors such
 * as a full disk, after which it can be tried again. Read verifies the file before trusting a row.
 * Write changes rows and the commit count in one transaction, and Create uses it to fill a draft
 * that is then renamed into place. For a file that stays open for saving, UseWriteAheadLog comes
 * before the first Write.
 */
#include "engine/storage/StoreDatabase.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <limits>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Parameters count from 1, though result columns count from 0. The key comes first in both
// statements of WriteRows, so one binding serves either.
constexpr int KEY_PARAMETER = 1;
constexpr int VALUE_PARAMETER = 2;
/// How long to wait for another program that is reading the file, as a backup does.
constexpr int BUSY_WAIT_MS = 2000;

std::string TextAt(sqlite3_stmt* row, int column) {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    // The length is passed along so that a text with a zero byte inside is not cut there. It is
    // asked for after the text, as fetching the text may convert the value and change its size.
    return bytes == nullptr ? std::string() : std::string(bytes, sqlite3_column_bytes(row, column));
}

/// The store keeps 32 bits, so a larger number, as written by another program, reads as the nearest it can keep.
int IntegerAt(sqlite3_stmt* row, int column, const std::string& key) {
    using Limits = std::numeric_limits<int>;
    const sqlite3_int64 saved = sqlite3_column_int64(row, column);
    // Compared in 64 bits, before narrowing: 3000000000 becomes 2147483647, and the cast below
    // cannot overflow.
    const sqlite3_int64 kept = std::clamp<sqlite3_int64>(saved, Limits::min(), Limits::max());
    if (kept != saved) {
        Log::Warning("Saved \"{}\" is {}, more than the game can keep; it reads as {}", key, saved, kept);
    }
    return static_cast<int>(kept);
}

StoreValue ValueAt(sqlite3_stmt* row, int column, const std::string& key) {
    switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
        return IntegerAt(row, column, key);
    case SQLITE_FLOAT:
        return static_cast<float>(sqlite3_column_double(row, column));
    case SQLITE_NULL: // How SQLite keeps a NaN.
        return std::numeric_limits<float>::quiet_NaN();
    case SQLITE_BLOB:
        Log::Warning("Saved \"{}\" holds bytes, which the game never writes; they read as a text", key);
        return TextAt(row, column);
    default:
        return TextAt(row, column);
    }
}

int BindText(sqlite3_stmt* statement, int parameter, const std::string& text) {
    // SQLITE_STATIC makes SQLite keep the pointer instead of a copy, so the text must outlive the
    // step. Passing a temporary here would leave it dangling.
    return sqlite3_bind_text64(statement, parameter, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int BindValue(sqlite3_stmt* statement, const StoreValue& value) {
    if (const int* integer = std::get_if<int>(&value)) {
        return sqlite3_bind_int(statement, VALUE_PARAMETER, *integer);
    }
    if (const float* number = std::get_if<float>(&value)) {
        // Widening a float to a double is exact, so reading it back gives the same float.
        return sqlite3_bind_double(statement, VALUE_PARAMETER, *number);
    }
    return BindText(statement, VALUE_PARAMETER, std::get<std::string>(value));
}

} // namespace

void StoreDatabase::Create(const fs::path& file, const StoreValues& values, int commits) {
    const fs::path draft = file.string() + ".new";
    std::error_code error;
    // A draft left by an interrupted run would already have the table, and creating it again would
    // fail.
    fs::remove(draft, error);
    try {
        // Lives inside the try block so that the connection is closed before the draft is removed
        // or renamed.
        StoreDatabase database(draft, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        // Leaves no journal file beside the draft. A crash can spoil only the draft, not the file
        // it is to replace.
        database.Execute("PRAGMA journal_mode = MEMORY");
        // The value column has no type on purpose: SQLite then keeps each value's own kind, and a
        // float 2.0 does not come back as an integer.
        database.Execute("CREATE TABLE progress (key TEXT PRIMARY KEY NOT NULL, value)");
        StoreKeys keys;
        for (const auto& [key, value] : values) {
            keys.insert(key);
        }
        database.Write(values, keys);
        // Must follow Write, which has just counted itself as 1. A copy of a file with 57 commits
        // has to say 57.
        database.Execute(fmt::format("PRAGMA user_version = {}", commits).c_str());
    } catch (const StoreError&) {
        // On a full disk the draft would take what little room is left.
        fs::remove(draft, error);
        throw;
    }
    // Replaces the old file in one step, so a reader finds either the old one whole or the new one
    // whole.
    fs::rename(draft, file, error);
    if (error) {
        throw StoreError(error.message());
    }
}

// Without the create flag, a missing file is an error and not a new, empty database.
StoreDatabase::StoreDatabase(const fs::path& file) : StoreDatabase(file, SQLITE_OPEN_READWRITE) {}

StoreDatabase::StoreDatabase(const fs::path& file, int flags) : _connection(nullptr, &sqlite3_close) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &connection, flags, nullptr);
    // SQLite can hand out a connection even when opening fails. It is taken over before the check,
    // so that it gets closed and Check can read its message.
    _connection.reset(connection);
    Check(result);
    sqlite3_busy_timeout(connection, BUSY_WAIT_MS);
    // Without a shared-memory file beside it, the log can be read even when the disk is full.
    Execute("PRAGMA locking_mode = EXCLUSIVE");
    // Closing must not write to a file that turned out to be damaged.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

void StoreDatabase::Verify() {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(sqlite3_db_filename(_connection.get(), "main"), error);
    // Before SQLite reads an empty file, which would make it delete the log beside it.
    if (!error && size == 0) {
        throw DamagedStoreError("it is empty");
    }
    // SQLite reads the lost end of a page as zeros, which its own check cannot tell from a value.
    const Statement pageSize = Prepare("PRAGMA page_size");
    // A whole file is a multiple of its page size: with pages of 4096 bytes, 10000 bytes leave
    // 1808 over, so the end is missing.
    if (!error && Step(pageSize) && size % sqlite3_column_int(pageSize.get(), 0) != 0) {
        throw DamagedStoreError("it is cut short");
    }
    // The 1 stops the check at the first problem, as one is enough to reject the file.
    const Statement check = Prepare("PRAGMA integrity_check(1)");
    if (!Step(check) || TextAt(check.get(), 0) != "ok") {
        throw DamagedStoreError("it fails its integrity check");
    }
}

StoreValues StoreDatabase::Read() {
    Verify();
    StoreValues values;
    const Statement rows = Prepare("SELECT key, value FROM progress");
    while (Step(rows)) {
        std::string key = TextAt(rows.get(), 0);
        StoreValue value = ValueAt(rows.get(), 1, key);
        values.emplace(std::move(key), std::move(value));
    }
    return values;
}

int StoreDatabase::Commits() {
    const Statement count = Prepare("PRAGMA user_version");
    return Step(count) ? sqlite3_column_int(count.get(), 0) : 0;
}

void StoreDatabase::UseWriteAheadLog() {
    Execute("PRAGMA journal_mode = WAL");
    Execute("PRAGMA synchronous = NORMAL");
    // Undoes the constructor's setting, so that closing folds the log back into the file.
    sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void StoreDatabase::Write(const StoreValues& values, const StoreKeys& keys) {
    try {
        // Takes the write lock at once, so another program's lock shows before any row is touched.
        Execute("BEGIN IMMEDIATE");
        WriteRows(values, keys);
        // Read and raised inside the transaction, so the count and the rows land together or not
        // at all. At the largest int it stays put instead of overflowing.
        const int commits = Commits();
        const int counted = commits < std::numeric_limits<int>::max() ? commits + 1 : commits;
        Execute(fmt::format("PRAGMA user_version = {}", counted).c_str());
        Execute("COMMIT");
    } catch (const StoreError&) {
        // Bypasses Execute, because a rollback that fails, as when the transaction never began,
        // would throw and hide the first error.
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void StoreDatabase::WriteRows(const StoreValues& values, const StoreKeys& keys) {
    const Statement put = Prepare("INSERT OR REPLACE INTO progress (key, value) VALUES (?, ?)");
    const Statement erase = Prepare("DELETE FROM progress WHERE key = ?");
    for (const std::string& key : keys) {
        const auto entry = values.find(key);
        const Statement& statement = entry == values.end() ? erase : put;
        Check(BindText(statement.get(), KEY_PARAMETER, key));
        // The erase statement has no second parameter to bind.
        if (entry != values.end()) {
            Check(BindValue(statement.get(), entry->second));
        }
        Step(statement);
        // SQLite refuses new bindings on a statement that has been stepped and not reset.
        sqlite3_reset(statement.get());
    }
}

StoreDatabase::Statement StoreDatabase::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
    return {statement, &sqlite3_finalize};
}

bool StoreDatabase::Step(const Statement& statement) {
    const int result = sqlite3_step(statement.get());
    Check(result);
    return result == SQLITE_ROW;
}

void StoreDatabase::Execute(const char* sql) {
    Check(sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr));
}

void StoreDatabase::Check(int result) {
    // The low byte is the primary code; the bits above only add detail. SQLITE_IOERR_WRITE, 778,
    // becomes 10, SQLITE_IOERR.
    switch (result & 0xFF) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE:
        return;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_ERROR: // The table is missing, as from a file cut to nothing.
        throw DamagedStoreError(sqlite3_errmsg(_connection.get()));
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        throw StoreError(fmt::format("another program is using it ({})", sqlite3_errmsg(_connection.get())));
    default:
        throw StoreError(sqlite3_errmsg(_connection.get()));
    }
}

} // namespace engine
