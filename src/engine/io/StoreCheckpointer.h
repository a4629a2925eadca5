#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

struct sqlite3;

namespace qm {

/// Puts the save's log on the disk, and copies it into the file, on a thread of its own, through a connection of its
/// own, so that commits do not wait for the disk: only the one that starts the log anew after a copy syncs the log's
/// first page, as SQLite must. A round covers every transaction committed before it was asked for, and leaves them on
/// the disk. The thread shares nothing with the game but the counts below, under their lock.
class StoreCheckpointer {
public:
    explicit StoreCheckpointer(std::string path);
    StoreCheckpointer(const StoreCheckpointer&) = delete;
    StoreCheckpointer& operator=(const StoreCheckpointer&) = delete;
    /// Waits for the round under way. One only asked for is left to the next run, as a kill would leave it.
    ~StoreCheckpointer();

    /// Asks for a round, or answers the one asked for that has not begun yet. Never waits. A round that copies costs
    /// more, and lets the next commit start the log anew.
    std::uint64_t ask(bool copiesTheLog = false);
    /// Waits at most that long for `round` to end: SQLITE_OK, the SQLite result code that stopped it, or nothing while
    /// it is still under way. The latest round that has ended answers for it, as it covers every one before.
    std::optional<int> outcome(std::uint64_t round, double maxSeconds = 0);

private:
    void run();
    // On the thread.
    int carryOut(bool copies);
    int open();
    int syncTheLog();

    const std::string _strPath;
    sqlite3* _pDatabase = nullptr;  ///< The thread's alone.

    std::mutex _tMutex;
    std::condition_variable _tChanged;
    std::uint64_t _nAsked = 0;  ///< The number of the latest round asked for.
    std::uint64_t _nBegun = 0;
    std::uint64_t _nEnded = 0;
    int _nLastCode = 0;
    bool _bCopyAsked = false;
    bool _bStopping = false;
    /// Last, so that it starts once the rest is made.
    std::thread _tThread;
};

}  // namespace qm
