#include "engine/io/HttpClient.h"

#include <algorithm>
#include <chrono>

#include "engine/io/HttpTransfer.h"

namespace qm {

struct HttpClient::Call {
    HttpExchange exchange;
    std::shared_ptr<const bool> ownerAlive;
    Completion completion;
    HttpInterception interception;
    std::unique_ptr<HttpTransfer> transfer;
    bool answered = false;
    bool held = false;                              ///< Until the next commit of the save.
    std::shared_ptr<HttpClient::SaveSync> awaited;  ///< The sync of that commit, until it has ended.
    int reportedPercent = 0;

    void answer(HttpReply reply) {
        exchange.reply = interception.reply.value_or(std::move(reply));
        if (!interception.reply && interception.rewrite) interception.rewrite(exchange.reply);
        answered = true;
        transfer.reset();
    }

    void reportProgress() {
        const int percent = transfer->percent();
        if (std::exchange(reportedPercent, percent) == percent) return;
        if (*ownerAlive && exchange.request.onProgress) exchange.request.onProgress(percent);
    }

    bool isDue() const { return answered && !held && !awaited && interception.delaySeconds <= 0; }
    bool isWaitedFor() const { return !answered && !held && !awaited; }
};

HttpClient::HttpClient() : _pPool(std::make_unique<HttpTransferPool>()) {}

HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request, const Owner& owner, Completion completion) {
    if (_bAbandoned) return;
    auto call = std::make_unique<Call>();
    if (_funcInterceptor) call->interception = _funcInterceptor(request);
    call->held = request.afterCommit;
    call->exchange.request = std::move(request);
    call->ownerAlive = owner.aliveFlag();
    call->completion = std::move(completion);
    if (!call->interception.reachesServer) call->answer({});
    _tCalls.push_back(std::move(call));
}

void HttpClient::update(float dt) {
    if (_tCalls.empty()) return;
    settleSyncs(0);
    for (const auto& call : _tCalls) {
        if (call->held) continue;
        call->interception.delaySeconds -= dt;
        start(*call);
    }
    collectReplies();
    completeDueCalls();
}

bool HttpClient::waitUntilIdle(double maxRealSeconds) {
    using Steady = std::chrono::steady_clock;
    const auto deadline = Steady::now() + std::chrono::duration<double>(maxRealSeconds);
    while (!_tCalls.empty()) {
        const double secondsForSyncs = std::chrono::duration<double>(deadline - Steady::now()).count();
        if (!settleSyncs(std::max(secondsForSyncs, 0.0))) return false;
        while (Call* call = oldestUnanswered()) {
            const double secondsLeft = std::chrono::duration<double>(deadline - Steady::now()).count();
            if (secondsLeft <= 0) return false;
            start(*call);
            collectReplies();
            if (!call->answered) _pPool->waitForActivity(secondsLeft);
        }
        if (std::ranges::none_of(_tCalls, &Call::isDue)) break;
        if (Steady::now() > deadline) return false;
        completeDueCalls();
    }
    return true;
}

void HttpClient::onSaveCommitted(bool saved) {
    // By index, and only over the requests sent before this commit: a condition may send another, which waits for the
    // next commit, or end the client, and with it every call.
    const std::size_t count = _tCalls.size();
    for (std::size_t i = 0; i < count && i < _tCalls.size(); ++i) {
        if (std::exchange(_tCalls[i]->held, false) && !releaseOrDrop(*_tCalls[i], saved)) return;
    }
}

void HttpClient::onSaveCommitted(SaveSync onDisk) {
    const auto sync = std::make_shared<SaveSync>(std::move(onDisk));
    for (const auto& call : _tCalls) {
        if (std::exchange(call->held, false)) call->awaited = sync;
    }
}

bool HttpClient::releaseOrDrop(Call& call, bool saved) {
    // A copy, which outlives the call should the client end inside it.
    const auto leavesIf = call.exchange.request.leavesIf;
    // A condition is bound to the owner, as the completion is: once that is gone, the request leaves as it would
    // without.
    if (saved && (!leavesIf || !*call.ownerAlive || leavesIf())) return true;
    if (_bAbandoned) return false;
    // What an interceptor planned for the request is moot: it never leaves.
    call.interception = {};
    const char* why = saved ? "not sent: it was no longer wanted" : "not sent: the save could not be written";
    call.exchange.reply = {.error = why, .wasSent = false};
    call.answered = true;
    return true;
}

bool HttpClient::settleSyncs(double maxSeconds) {
    // By index, as above. Syncs end in the order of their commits, so the first that is still on its way ends the look.
    for (std::size_t i = 0; i < _tCalls.size(); ++i) {
        const std::shared_ptr<SaveSync> sync = _tCalls[i]->awaited;
        if (!sync) continue;
        const std::optional<bool> onDisk = (*sync)(maxSeconds);
        if (!onDisk) return false;
        for (std::size_t j = i; j < _tCalls.size(); ++j) {
            if (_tCalls[j]->awaited != sync) continue;
            _tCalls[j]->awaited.reset();
            if (!releaseOrDrop(*_tCalls[j], *onDisk)) return true;
        }
    }
    return true;
}

bool HttpClient::holdsRequests() const { return std::ranges::any_of(_tCalls, &Call::held); }

void HttpClient::abandon() {
    _bAbandoned = true;
    _tCalls.clear();
}

void HttpClient::start(Call& call) {
    if (call.isWaitedFor() && !call.transfer)
        call.transfer = std::make_unique<HttpTransfer>(*_pPool, call.exchange.request);
}

void HttpClient::collectReplies() {
    _pPool->catchUp();
    // By index, because a progress listener may send another request.
    for (std::size_t i = 0; i < _tCalls.size(); ++i) {
        Call& call = *_tCalls[i];
        if (!call.transfer) continue;
        // Asked first: a transfer that finishes meanwhile would otherwise be answered before its last progress.
        const bool finished = call.transfer->isFinished();
        call.reportProgress();
        if (finished) call.answer(call.transfer->takeReply());
    }
}

void HttpClient::completeDueCalls() {
    std::vector<std::unique_ptr<Call>> due;
    for (auto& call : _tCalls) {
        if (call->isDue()) due.push_back(std::move(call));
    }
    std::erase(_tCalls, nullptr);
    for (const auto& call : due) {
        onFinished.emit(call->exchange);
        if (*call->ownerAlive && call->completion) call->completion(call->exchange.reply);
    }
}

HttpClient::Call* HttpClient::oldestUnanswered() const {
    const auto found = std::ranges::find_if(_tCalls, &Call::isWaitedFor);
    return found == _tCalls.end() ? nullptr : found->get();
}

}  // namespace qm
