#include "engine/io/StoreCheckpointer.h"

#include <sqlite3.h>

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

void StoreCheckpointer::ask() {
    {
        const std::scoped_lock lock(_tMutex);
        _nAsked = _nBegun + 1;
    }
    _tChanged.notify_all();
}

int StoreCheckpointer::askAndWait() {
    std::unique_lock lock(_tMutex);
    const std::uint64_t round = _nAsked = _nBegun + 1;
    _tChanged.notify_all();
    _tChanged.wait(lock, [&] { return _nEnded >= round; });
    return _nLastCode;
}

void StoreCheckpointer::run() {
    std::unique_lock lock(_tMutex);
    for (;;) {
        _tChanged.wait(lock, [this] { return _bStopping || _nAsked > _nBegun; });
        if (_bStopping) break;
        const std::uint64_t round = _nBegun = _nAsked;
        lock.unlock();
        const int code = fold();
        lock.lock();
        _nEnded = round;
        _nLastCode = code;
        _tChanged.notify_all();
    }
    sqlite3_close(std::exchange(_pDatabase, nullptr));
}

int StoreCheckpointer::fold() {
    if (!_pDatabase) {
        int code = sqlite3_open_v2(_strPath.c_str(), &_pDatabase, SQLITE_OPEN_READWRITE, nullptr);
        // A connection reads the file before it knows that it has a log: until then a checkpoint would do nothing.
        if (code == SQLITE_OK) code = sqlite3_exec(_pDatabase, "PRAGMA schema_version", nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) {
            sqlite3_close(std::exchange(_pDatabase, nullptr));
            return code;
        }
    }
    // The log is synced before its transactions are copied, and the file after.
    return sqlite3_wal_checkpoint_v2(_pDatabase, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

}  // namespace qm
