#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/Service.h"
#include "base/Signal.h"
#include "engine/io/HttpMessage.h"

namespace qm {

class HttpTransferPool;

/// What a test does to one request. The default leaves it alone.
struct HttpInterception {
    std::optional<HttpReply> reply;  ///< Stands in for the server's reply.
    bool reachesServer = true;
    double delaySeconds = 0;  ///< Of frames, before the caller hears the reply.
    /// Changes the server's own reply before the caller hears it; not called when `reply` stands in for it.
    std::function<void(HttpReply&)> rewrite;

    static HttpInterception refuse() { return {HttpReply{.error = "refused"}, false}; }
    static HttpInterception answer(int status, std::string body = {}) {
        return {HttpReply{status, std::move(body)}, false};
    }
    static HttpInterception delay(double seconds) { return {.delaySeconds = seconds}; }
    /// The server acts on the request, but its reply never arrives.
    static HttpInterception loseReply() { return {HttpReply{.error = "reply lost"}, true}; }
    /// The server acts on the request, but the caller hears this reply in place of its own, as from a gateway that
    /// timed out or failed on the way back.
    static HttpInterception actThenAnswer(int status, std::string body = {}) {
        return {HttpReply{status, std::move(body)}, true};
    }
    /// The server acts and answers, and the caller hears its reply as `how` changes it.
    static HttpInterception rewriting(std::function<void(HttpReply&)> how) { return {.rewrite = std::move(how)}; }
};

/// Sends http and https requests without blocking a frame. Certificates are checked; only a GET follows redirects.
class HttpClient : public Service<HttpClient> {
public:
    using Completion = std::function<void(const HttpReply&)>;
    using Interceptor = std::function<HttpInterception(const HttpRequest&)>;

    HttpClient();
    /// Drops what is still under way, without completions.
    ~HttpClient();

    /// The completion runs once, success or not, from a later update() or waitUntilIdle(), unless `owner` is gone by
    /// then. The request is carried out either way; one marked afterCommit, only once a commit has released it.
    void send(HttpRequest request, const Owner& owner, Completion completion = {});

    /// Once a frame: moves the transfers on and runs the completions of the finished ones, oldest first.
    void update(float dt);

    /// Blocks until every request has completed, those sent by completions included; false if time ran out first.
    /// Requests go out one at a time, so calling this before each update() makes a run repeatable. A reply that an
    /// interceptor delays is not waited for, nor is a request held for a commit; one whose commit still goes to the
    /// disk is, as long as that takes.
    bool waitUntilIdle(double maxRealSeconds);

    /// Whoever commits the save calls this after every commit, with whether it succeeded. Until then each afterCommit
    /// request sent so far is held: neither started nor waited for. On true they become ordinary requests, which start
    /// at the next update() or waitUntilIdle(), so after the commit, unless their leavesIf answers false. On false, and
    /// for those, they are never sent: each completes, from the same calls, with status 0, wasSent false and an error
    /// that says why.
    void onSaveCommitted(bool saved);
    /// How a commit that was written, but may still be lost by a power cut, tells that it has reached the disk: it
    /// waits at most that long, and answers whether it did, or nothing while it is still on its way.
    using SaveSync = std::function<std::optional<bool>(double maxSeconds)>;
    /// The same, for such a commit: what it releases is released as by onSaveCommitted(true) once `onDisk` answers
    /// true, at an update() or waitUntilIdle() that asks it, and is never sent if it answers false.
    void onSaveCommitted(SaveSync onDisk);
    /// Some request waits for the next commit of the save, which must then be on the disk before it leaves.
    bool holdsRequests() const;

    /// Ends the client as a crash would: every request is dropped, under way or not, with no completion and no
    /// onFinished, and so is every one sent from now on.
    void abandon();

    /// Every finished exchange, just before its completion.
    Signal<const HttpExchange&> onFinished;

    /// For tests: asked about each request as it is sent. An empty one ends the interference.
    void setInterceptor(Interceptor interceptor) { _funcInterceptor = std::move(interceptor); }

private:
    struct Call;

    /// Answers false once the client has ended inside a condition.
    bool releaseOrDrop(Call& call, bool saved);
    /// Waits at most that long for the syncs that requests await; false while one is still on its way.
    bool settleSyncs(double maxSeconds);
    void start(Call& call);
    void collectReplies();
    void completeDueCalls();
    Call* oldestUnanswered() const;

    std::unique_ptr<HttpTransferPool> _pPool;
    std::vector<std::unique_ptr<Call>> _tCalls;
    Interceptor _funcInterceptor;
    bool _bAbandoned = false;
};

}  // namespace qm
