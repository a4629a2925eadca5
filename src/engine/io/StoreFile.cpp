#include "engine/io/StoreFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <utility>

#include "engine/io/StoreCheckpointer.h"

namespace qm {
namespace {

constexpr mode_t kOwnerFile = S_IRUSR | S_IWUSR;
/// SQLite's own size for a checkpoint, in pages of the log.
constexpr int kPagesBeforeCheckpoint = 1000;

/// The log and its index go first: a file that has not moved yet is then still found damaged by the next start.
constexpr const char* kFileEndings[] = {"-wal", "-shm", ""};

struct Statement {
    Statement(sqlite3* database, const char* sql) {
        prepared = sqlite3_prepare_v2(database, sql, -1, &handle, nullptr);
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(handle); }

    int step() { return prepared == SQLITE_OK ? sqlite3_step(handle) : prepared; }
    std::string column(int place) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(handle, place));
        return bytes ? std::string(bytes, sqlite3_column_bytes(handle, place)) : std::string();
    }

    sqlite3_stmt* handle = nullptr;
    int prepared;
};

constexpr const char* kPreparedSql[] = {"BEGIN IMMEDIATE", "REPLACE INTO entries (key, value) VALUES (?, ?)",
                                        "DELETE FROM entries WHERE key = ?", "COMMIT"};

void bindText(sqlite3_stmt* statement, int place, const std::string& text) {
    sqlite3_bind_text64(statement, place, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

/// A plain error can only mean that the file's table is not ours. Disk and permission errors say nothing of the file.
bool meansDamage(int code) { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

/// A folder that many users share, like /tmp, is not ours to close.
void closeFolderToOthers(const std::string& folder) {
    struct stat status {};
    if (stat(folder.c_str(), &status) == 0 && !(status.st_mode & S_ISVTX)) {
        chmod(folder.c_str(), status.st_mode & S_IRWXU);
    }
}

std::string freeNameBeside(const std::string& path) {
    for (int number = 1;; ++number) {
        std::string name = fmt::format("{}.damaged-{}", path, number);
        if (access(name.c_str(), F_OK) != 0) return name;
    }
}

}  // namespace

StoreFile::StoreFile(std::string folder) : _strFolder(std::move(folder)), _strPath(_strFolder + "save.db") {}

StoreFile::~StoreFile() {
    // First, so that the game's connection closes last and folds the log into the file, as a kill would not.
    _pCheckpointer.reset();
    for (sqlite3_stmt* statement : _tPrepared) sqlite3_finalize(statement);
    sqlite3_close(_pDatabase);
    if (_nLock >= 0) close(_nLock);
}

bool StoreFile::lockFolder() {
    std::error_code failure;
    std::filesystem::create_directories(_strFolder, failure);
    if (failure) return fail(fmt::format("cannot make the data folder {}: {}", _strFolder, failure.message()));
    closeFolderToOthers(_strFolder);

    _nLock = open((_strFolder + "save.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kOwnerFile);
    if (_nLock >= 0 && flock(_nLock, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno == EWOULDBLOCK) return fail(fmt::format("the game is already running on the data folder {}", _strFolder));
    return fail(fmt::format("cannot write to the data folder {}: {}", _strFolder, std::strerror(errno)));
}

bool StoreFile::load(Entries& entries) {
    const int code = connect(entries);
    if (code == SQLITE_OK) return true;
    entries.clear();
    return meansDamage(code) ? setAside() : failToOpen(code);
}

bool StoreFile::setAside() {
    disconnect();
    const std::string name = freeNameBeside(_strPath);
    for (const char* ending : kFileEndings) {
        if (rename((_strPath + ending).c_str(), (name + ending).c_str()) != 0 && errno != ENOENT) {
            return fail(fmt::format("the save {} is damaged and cannot be moved: {}", _strPath, std::strerror(errno)));
        }
    }
    _strSetAsideFile = name;

    Entries none;
    const int code = connect(none);
    return code == SQLITE_OK || failToOpen(code);
}

bool StoreFile::write(const std::set<std::string>& keys, const Entries& entries) {
    int code = step(kBegin);
    if (code == SQLITE_OK) code = writeEntries(keys, entries);
    if (code == SQLITE_OK) code = step(kCommit);
    if (code != SQLITE_OK) execute("ROLLBACK");
    return code == SQLITE_OK || fail(fmt::format("cannot write the save {}: {}", _strPath, sqlite3_errstr(code)));
}

std::uint64_t StoreFile::askSync() { return _pCheckpointer->ask(); }

std::optional<bool> StoreFile::synced(std::uint64_t sync, double maxSeconds) {
    const std::optional<int> code = _pCheckpointer->outcome(sync, maxSeconds);
    if (!code) return std::nullopt;
    return *code == SQLITE_OK || fail(fmt::format("cannot sync the save {}: {}", _strPath, sqlite3_errstr(*code)));
}

int StoreFile::connect(Entries& entries) {
    // Made here for its mode, which SQLite passes on to the log and the index.
    if (const int file = open(_strPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kOwnerFile); file >= 0) {
        fchmod(file, kOwnerFile);
        close(file);
    }
    int code = sqlite3_open_v2(_strPath.c_str(), &_pDatabase, SQLITE_OPEN_READWRITE, nullptr);
    // In SQLite's ordinary locking, not its exclusive mode, which the folder's lock would allow: the checkpointer's
    // connection shares the file and its log.
    if (code == SQLITE_OK) code = checkIntegrity();
    if (code == SQLITE_OK) {
        code = execute(
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID");
    }
    if (code == SQLITE_OK) code = readEntries(entries);
    if (code == SQLITE_OK) startCheckpointer();
    return code;
}

void StoreFile::startCheckpointer() {
    _pCheckpointer = std::make_unique<StoreCheckpointer>(_strPath);
    // In place of SQLite's own checkpoint, which would copy and sync inside the commit that passes the size.
    sqlite3_wal_hook(
        _pDatabase,
        [](void* checkpointer, sqlite3*, const char*, int pages) {
            if (pages >= kPagesBeforeCheckpoint) static_cast<StoreCheckpointer*>(checkpointer)->ask(true);
            return SQLITE_OK;
        },
        _pCheckpointer.get());
}

int StoreFile::checkIntegrity() {
    Statement check(_pDatabase, "PRAGMA integrity_check(1)");
    const int code = check.step();
    if (code != SQLITE_ROW) return code;
    return check.column(0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

int StoreFile::readEntries(Entries& entries) {
    Statement select(_pDatabase, "SELECT key, value FROM entries");
    int code = select.step();
    for (; code == SQLITE_ROW; code = select.step()) entries[select.column(0)] = select.column(1);
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

int StoreFile::writeEntries(const std::set<std::string>& keys, const Entries& entries) {
    for (const std::string& key : keys) {
        const auto entry = entries.find(key);
        const int code = entry == entries.end() ? step(kRemove, &key) : step(kReplace, &key, &entry->second);
        if (code != SQLITE_OK) return code;
    }
    return SQLITE_OK;
}

int StoreFile::execute(const char* sql) { return sqlite3_exec(_pDatabase, sql, nullptr, nullptr, nullptr); }

int StoreFile::prepare(Prepared which) {
    if (_tPrepared[which]) return SQLITE_OK;
    return sqlite3_prepare_v3(_pDatabase, kPreparedSql[which], -1, SQLITE_PREPARE_PERSISTENT, &_tPrepared[which],
                              nullptr);
}

int StoreFile::step(Prepared which, const std::string* key, const std::string* value) {
    if (const int code = prepare(which); code != SQLITE_OK) return code;
    sqlite3_stmt* statement = _tPrepared[which];
    if (key) bindText(statement, 1, *key);
    if (value) bindText(statement, 2, *value);
    const int code = sqlite3_step(statement);
    // Reset whatever the result, so that no statement keeps the transaction open past a rollback.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

/// Leaves the file exactly as it is, where an ordinary close would fold the log into it.
void StoreFile::disconnect() {
    _pCheckpointer.reset();
    for (sqlite3_stmt*& statement : _tPrepared) sqlite3_finalize(std::exchange(statement, nullptr));
    if (_pDatabase) sqlite3_db_config(_pDatabase, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(_pDatabase);
    _pDatabase = nullptr;
}

bool StoreFile::fail(std::string error) {
    _strError = std::move(error);
    return false;
}

bool StoreFile::failToOpen(int code) {
    disconnect();
    return fail(fmt::format("cannot open the save {}: {}", _strPath, sqlite3_errstr(code)));
}

}  // namespace qm
