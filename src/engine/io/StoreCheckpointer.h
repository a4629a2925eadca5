#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace qm {

/// Folds the save's log into its file on a thread of its own, through a connection of its own, so that neither the
/// copy nor the syncs around it fall on a frame. A round covers every transaction committed before it was asked for,
/// and leaves them on the disk. The thread shares nothing with the game but the counts below, under their lock.
class StoreCheckpointer {
public:
    explicit StoreCheckpointer(std::string path);
    StoreCheckpointer(const StoreCheckpointer&) = delete;
    StoreCheckpointer& operator=(const StoreCheckpointer&) = delete;
    /// Waits for the round under way. One only asked for is left to the next run, as a kill would leave it.
    ~StoreCheckpointer();

    /// Asks for a round, which one asked for and not yet begun already is. Never waits.
    void ask();
    /// Asks for a round and waits until it has ended: SQLITE_OK, or the SQLite result code that stopped it.
    int askAndWait();

private:
    void run();
    /// On the thread.
    int fold();

    const std::string _strPath;
    sqlite3* _pDatabase = nullptr;  ///< The thread's alone.

    std::mutex _tMutex;
    std::condition_variable _tChanged;
    std::uint64_t _nAsked = 0;  ///< The number of the latest round asked for.
    std::uint64_t _nBegun = 0;
    std::uint64_t _nEnded = 0;
    int _nLastCode = 0;
    bool _bStopping = false;
    /// Last, so that it starts once the rest is made.
    std::thread _tThread;
};

}  // namespace qm
