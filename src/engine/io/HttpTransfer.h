#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/io/HttpMessage.h"

namespace qm {

/// The transfers under way and the connections they share: HttpClient's view of libcurl. A thread of its own moves
/// them on, so that connecting, the TLS handshake, sending and receiving cost the game's frames nothing. Only the
/// game's thread calls it.
class HttpTransferPool {
public:
    HttpTransferPool();
    HttpTransferPool(const HttpTransferPool&) = delete;
    HttpTransferPool& operator=(const HttpTransferPool&) = delete;
    /// Every transfer must have gone first.
    ~HttpTransferPool();

    /// Takes note of what the thread has done so far, so that waitForActivity waits for more.
    void catchUp();
    /// Until a transfer has finished or received more since the last catchUp, at most that long.
    void waitForActivity(double maxSeconds);

private:
    friend class HttpTransfer;
    struct Exchange;

    void add(const std::shared_ptr<Exchange>& exchange);
    /// Returns once the thread no longer touches it, or never will.
    void remove(const std::shared_ptr<Exchange>& exchange);
    void work();
    /// On the thread, with the lock not held. Returns those that could not be started.
    std::vector<std::shared_ptr<Exchange>> startAndStop(const std::vector<std::shared_ptr<Exchange>>& added,
                                                        const std::vector<std::shared_ptr<Exchange>>& removed);
    /// Adds those that have finished.
    void moveOn(std::vector<std::shared_ptr<Exchange>>& finished);

    /// Touched only by the thread.
    void* _pMulti;
    std::vector<std::shared_ptr<Exchange>> _tRunning;

    std::mutex _tLock;
    std::condition_variable _tActivity;
    std::vector<std::shared_ptr<Exchange>> _tAdded;
    std::vector<std::shared_ptr<Exchange>> _tRemoved;
    std::uint64_t _nEvents = 0;
    std::uint64_t _nSeen = 0;
    bool _bStopping = false;
    std::thread _tThread;
};

/// One request on its way. The pool must outlive it; the request need not.
class HttpTransfer {
public:
    HttpTransfer(HttpTransferPool& pool, const HttpRequest& request);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    /// Drops it if it is still under way: nothing more of it is sent or received once this returns.
    ~HttpTransfer();

    bool isFinished() const;
    int percent() const;
    HttpReply takeReply();

private:
    HttpTransferPool& _tPool;
    std::shared_ptr<HttpTransferPool::Exchange> _pExchange;
};

}  // namespace qm
