#include "engine/io/StoreCheckpointer.h"

#include <sqlite3.h>

#include <chrono>
#include <utility>

namespace qm {

StoreCheckpointer::StoreCheckpointer(std::string path) : _strPath(std::move(path)), _tThread([this] { run(); }) {}

StoreCheckpointer::~StoreCheckpointer() {
    {
        const std::scoped_lock lock(_tMutex);
        _bStopping = true;
    }
    _tChanged.notify_all();
    _tThread.join();
}

std::uint64_t StoreCheckpointer::ask(bool copiesTheLog) {
    std::uint64_t round = 0;
    {
        const std::scoped_lock lock(_tMutex);
        round = _nAsked = _nBegun + 1;
        _bCopyAsked |= copiesTheLog;
    }
    _tChanged.notify_all();
    return round;
}

std::optional<int> StoreCheckpointer::outcome(std::uint64_t round, double maxSeconds) {
    std::unique_lock lock(_tMutex);
    const bool hasEnded =
        _tChanged.wait_for(lock, std::chrono::duration<double>(maxSeconds), [&] { return _nEnded >= round; });
    return hasEnded ? std::optional(_nLastCode) : std::nullopt;
}

void StoreCheckpointer::run() {
    std::unique_lock lock(_tMutex);
    for (;;) {
        _tChanged.wait(lock, [this] { return _bStopping || _nAsked > _nBegun; });
        if (_bStopping) break;
        const std::uint64_t round = _nBegun = _nAsked;
        const bool copies = std::exchange(_bCopyAsked, false);
        lock.unlock();
        const int code = carryOut(copies);
        lock.lock();
        _nEnded = round;
        _nLastCode = code;
        _tChanged.notify_all();
    }
    sqlite3_close(std::exchange(_pDatabase, nullptr));
}

int StoreCheckpointer::carryOut(bool copies) {
    if (const int code = open(); code != SQLITE_OK) return code;
    // The log is synced before its transactions are copied, and the file after.
    return copies ? sqlite3_wal_checkpoint_v2(_pDatabase, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr)
                  : syncTheLog();
}

int StoreCheckpointer::open() {
    if (_pDatabase) return SQLITE_OK;
    int code = sqlite3_open_v2(_strPath.c_str(), &_pDatabase, SQLITE_OPEN_READWRITE, nullptr);
    // A connection reads the file before it knows that it has a log: until then it holds no log to sync or copy.
    if (code == SQLITE_OK) code = sqlite3_exec(_pDatabase, "PRAGMA schema_version", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) sqlite3_close(std::exchange(_pDatabase, nullptr));
    return code;
}

int StoreCheckpointer::syncTheLog() {
    // Through this connection's own handle on the log, which the game's connection writes into.
    sqlite3_file* log = nullptr;
    const int code = sqlite3_file_control(_pDatabase, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log);
    if (code != SQLITE_OK) return code;
    return log && log->pMethods ? log->pMethods->xSync(log, SQLITE_SYNC_NORMAL) : SQLITE_CANTOPEN;
}

}  // namespace qm
