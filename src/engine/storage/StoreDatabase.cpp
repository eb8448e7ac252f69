#include "engine/storage/StoreDatabase.h"

#include <sqlite3.h>

#include <limits>

namespace engine {
namespace {

constexpr int KEY_PARAMETER = 1;
constexpr int VALUE_PARAMETER = 2;

std::string TextAt(sqlite3_stmt* row, int column) {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return bytes == nullptr ? std::string() : std::string(bytes, sqlite3_column_bytes(row, column));
}

StoreValue ValueAt(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
        return sqlite3_column_int(row, column);
    case SQLITE_FLOAT:
        return static_cast<float>(sqlite3_column_double(row, column));
    case SQLITE_NULL: // How SQLite keeps a NaN.
        return std::numeric_limits<float>::quiet_NaN();
    default:
        return TextAt(row, column);
    }
}

int BindText(sqlite3_stmt* statement, int parameter, const std::string& text) {
    return sqlite3_bind_text64(statement, parameter, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int BindValue(sqlite3_stmt* statement, const StoreValue& value) {
    if (const int* integer = std::get_if<int>(&value)) {
        return sqlite3_bind_int(statement, VALUE_PARAMETER, *integer);
    }
    if (const float* number = std::get_if<float>(&value)) {
        return sqlite3_bind_double(statement, VALUE_PARAMETER, *number);
    }
    return BindText(statement, VALUE_PARAMETER, std::get<std::string>(value));
}

} // namespace

void StoreDatabase::Create(const std::filesystem::path& file, const StoreValues& values) {
    const std::filesystem::path draft = file.string() + ".new";
    std::error_code error;
    std::filesystem::remove(draft, error);
    {
        StoreDatabase database(draft, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        database.Execute("PRAGMA journal_mode = MEMORY");
        database.Execute("CREATE TABLE progress (key TEXT PRIMARY KEY NOT NULL, value)");
        StoreKeys keys;
        for (const auto& [key, value] : values) {
            keys.insert(key);
        }
        database.Write(values, keys);
    }
    std::filesystem::rename(draft, file, error);
    if (error) {
        throw StoreError(error.message());
    }
}

StoreDatabase::StoreDatabase(const std::filesystem::path& file) : StoreDatabase(file, SQLITE_OPEN_READWRITE) {}

StoreDatabase::StoreDatabase(const std::filesystem::path& file, int flags) : _connection(nullptr, &sqlite3_close) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &connection, flags, nullptr);
    _connection.reset(connection);
    Check(result);
    // Without a shared-memory file beside it, the log can be read even when the disk is full.
    Execute("PRAGMA locking_mode = EXCLUSIVE");
    // Closing must not write to a file that turned out to be damaged.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

void StoreDatabase::Verify() {
    // SQLite reads the lost end of a page as zeros, which its own check cannot tell from a value.
    const Statement pageSize = Prepare("PRAGMA page_size");
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(sqlite3_db_filename(_connection.get(), "main"), error);
    if (!error && Step(pageSize) && size % sqlite3_column_int(pageSize.get(), 0) != 0) {
        throw DamagedStoreError("it is cut short");
    }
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
        values.emplace(TextAt(rows.get(), 0), ValueAt(rows.get(), 1));
    }
    return values;
}

void StoreDatabase::UseWriteAheadLog() {
    Execute("PRAGMA journal_mode = WAL");
    Execute("PRAGMA synchronous = NORMAL");
    sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void StoreDatabase::Write(const StoreValues& values, const StoreKeys& keys) {
    try {
        Execute("BEGIN IMMEDIATE");
        WriteRows(values, keys);
        Execute("COMMIT");
    } catch (const StoreError&) {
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
        if (entry != values.end()) {
            Check(BindValue(statement.get(), entry->second));
        }
        Step(statement);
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
    switch (result) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE:
        return;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_ERROR: // The table is missing, as from a file cut to nothing.
        throw DamagedStoreError(sqlite3_errmsg(_connection.get()));
    default:
        throw StoreError(sqlite3_errmsg(_connection.get()));
    }
}

} // namespace engine
