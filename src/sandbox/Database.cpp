/*
 * Runs the sandbox's SQL over one SQLite connection. Opening creates the file and its tables where
 * they are missing, checks the content, and sets a damaged file aside to start afresh. From then
 * on every statement, those of the transactions included, goes through rows, which prepares,
 * binds, steps and finalizes it. A failed statement is not reported on the spot but noted in a
 * flag that begin clears and end reads, so the work between the two is kept or dropped as a whole.
 */
#include "sandbox/Database.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>

#include "base/Files.h"

namespace qm::sandbox {
namespace {

// Identities and session cookies are credentials, so only their digests are kept, in log records too.
// A withdrawal's payout address is not kept at all: nobody is ever paid.
constexpr const char* kSchema = R"sql(
    PRAGMA synchronous = OFF;
    PRAGMA journal_mode = WAL;
    BEGIN;
    CREATE TABLE IF NOT EXISTS accounts (
        id INTEGER PRIMARY KEY, device TEXT UNIQUE, facebook TEXT UNIQUE, name TEXT NOT NULL DEFAULT '',
        picture TEXT NOT NULL DEFAULT '', country TEXT NOT NULL, create_time INTEGER NOT NULL,
        coin REAL NOT NULL DEFAULT 0, money REAL NOT NULL DEFAULT 0, game_data TEXT);
    CREATE TABLE IF NOT EXISTS sessions (id INTEGER PRIMARY KEY, digest TEXT NOT NULL UNIQUE, account INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS invitations (
        id INTEGER PRIMARY KEY, inviter INTEGER NOT NULL, invitee INTEGER NOT NULL UNIQUE,
        progress INTEGER, goal INTEGER, reward REAL, extra_reward REAL);
    CREATE TABLE IF NOT EXISTS withdrawals (
        id INTEGER PRIMARY KEY, account INTEGER NOT NULL, wd_note TEXT NOT NULL, amount REAL NOT NULL,
        apply_ts INTEGER NOT NULL, finished_ts INTEGER);
    -- Orders that have arrived, but that the list shows only from stored_ts on.
    CREATE TABLE IF NOT EXISTS storing (withdrawal INTEGER PRIMARY KEY, stored_ts INTEGER NOT NULL);
    -- Balance reports that were answered, but whose balances are applied only from apply_ts on.
    CREATE TABLE IF NOT EXISTS late_reports (
        id INTEGER PRIMARY KEY, account INTEGER NOT NULL, coin REAL NOT NULL, money REAL NOT NULL,
        apply_ts INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS players (uid INTEGER PRIMARY KEY, fid TEXT UNIQUE);
    CREATE TABLE IF NOT EXISTS log (id INTEGER PRIMARY KEY, record TEXT NOT NULL);
    COMMIT;
    PRAGMA synchronous = NORMAL;
)sql";

// How long a statement waits for another connection's lock before it fails.
constexpr int kBusyMillis = 1000;

// Indexes count from 1. A nil value is left unbound, which SQLite takes as NULL. Numbers go in as
// doubles, and an INTEGER column turns whole ones back into integers.
void bind(sqlite3_stmt* statement, int index, const Value& value) {
    if (value.isNumber()) {
        sqlite3_bind_double(statement, index, value.asNumber());
    } else if (value.isText()) {
        const std::string text = value.asText();
        // SQLite must copy the bytes, as `text` is gone before the statement is stepped.
        sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
}

// Integers come back as doubles, exact up to 2^53, which leaves ample room for times in
// milliseconds. NULL becomes nil.
Value readColumn(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER:
        case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
        case SQLITE_TEXT: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            // The length is asked for after the text, so that it counts the bytes of that very
            // form.
            return std::string(text, sqlite3_column_bytes(statement, column));
        }
        default: return {};
    }
}

// Keyed by column name, so a query chooses its keys with AS, as login does with user_id.
Table readRow(sqlite3_stmt* statement) {
    Table row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        row.set(sqlite3_column_name(statement, column), readColumn(statement, column));
    }
    return row;
}

/// Gives the new name; empty when the file stays where it is.
std::string setAside(const std::string& path) {
    std::string target;
    // Takes the first free number: with damaged-1 there, the file becomes damaged-2. An earlier
    // set-aside file is thus not overwritten.
    for (int n = 1; target.empty() || fileExist(target); ++n) target = fmt::format("{}.damaged-{}", path, n);
    if (std::rename(path.c_str(), target.c_str()) != 0) return {};
    // A log left behind would lie beside the new database under its name. Either companion may be
    // absent, so the results don't matter.
    for (const char* companion : {"-wal", "-shm"})
        std::rename((path + companion).c_str(), (target + companion).c_str());
    return target;
}

}  // namespace

std::unique_ptr<Database> Database::open(const std::string& path, std::string& error, std::string& warning) {
    std::unique_ptr<Database> database(new Database);
    int result = database->connect(path);
    if (result == SQLITE_NOTADB || result == SQLITE_CORRUPT) {
        // Closes the damaged file before it is renamed and gives the second attempt an object with
        // no handle. If the rename fails, `result` still holds the damage and open reports it as
        // the error.
        database.reset(new Database);
        if (const std::string target = setAside(path); !target.empty()) {
            warning = fmt::format("The sandbox's accounts were damaged and have been set aside as {}", target);
            result = database->connect(path);
        }
    }
    if (result == SQLITE_OK) return database;
    error = fmt::format("cannot open {}: {}", path, sqlite3_errstr(result));
    return nullptr;
}

int Database::connect(const std::string& path) {
    // Made here to be owner-only; SQLite gives its companion files the same mode.
    if (const int file = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600); file >= 0) ::close(file);
    // Without SQLITE_OPEN_CREATE, SQLite cannot make the file itself with a wider mode. A failed
    // open may still leave a handle, which the destructor closes.
    if (const int result = sqlite3_open_v2(path.c_str(), &_pHandle, SQLITE_OPEN_READWRITE, nullptr)) return result;
    // Set before the schema runs, so that it waits for locks too.
    sqlite3_busy_timeout(_pHandle, kBusyMillis);
    if (const int result = sqlite3_exec(_pHandle, kSchema, nullptr, nullptr, nullptr)) return result;
    // Damage can lie in pages that the schema never reads. Anything but "ok" counts as corrupt,
    // which makes open set the file aside.
    return row("PRAGMA quick_check")["quick_check"].asText() == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

Database::~Database() { sqlite3_close(_pHandle); }

Table Database::rows(const char* sql, Parameters parameters) {
    Table found = Table::list();
    sqlite3_stmt* statement = nullptr;
    int result = sqlite3_prepare_v2(_pHandle, sql, -1, &statement, nullptr);
    if (result == SQLITE_OK) {
        int index = 0;
        for (const Value& parameter : parameters) bind(statement, ++index, parameter);
        while ((result = sqlite3_step(statement)) == SQLITE_ROW) found.append(readRow(statement));
    }
    sqlite3_finalize(statement);
    // A run that succeeds ends in SQLITE_DONE, so this catches errors in preparing as well as in
    // stepping. Rows read before an error are still returned.
    if (result != SQLITE_DONE) _bFailed = true;
    return found;
}

// An update that matches no row gives 0 and is not a failure.
int Database::change(const char* sql, Parameters parameters) {
    rows(sql, parameters);
    return sqlite3_changes(_pHandle);
}

void Database::begin() {
    // Cleared before BEGIN, so that a BEGIN that fails counts against this transaction.
    _bFailed = false;
    rows("BEGIN");
}

bool Database::end(bool keep) {
    if (keep && !_bFailed) rows("COMMIT");
    // Still in a transaction here means that nothing was committed: `keep` was false, a statement
    // failed, or COMMIT did. Some errors make SQLite roll back by itself, and a ROLLBACK after
    // that would be an error of its own.
    if (!sqlite3_get_autocommit(_pHandle)) rows("ROLLBACK");
    // Tells whether every statement worked, not whether the writes were kept: dropping them on
    // request still gives true.
    return !_bFailed;
}

}  // namespace qm::sandbox
