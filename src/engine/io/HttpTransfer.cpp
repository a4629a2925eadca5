/*
 * Carries HTTP requests through libcurl on one background thread. A transfer prepares an exchange
 * and queues it in the pool; the thread's loop hands it to the multi handle, drives it, and moves
 * the finished reply across under the lock for the game's thread to take. Dropping a transfer goes
 * the other way: it queues a removal and blocks until the thread lets go. An event counter and a
 * condition variable tell a waiting caller of news, while a libcurl wakeup tells the thread of new
 * work.
 */
#include "engine/io/HttpTransfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>

namespace qm {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
constexpr std::size_t kMaxHeaders = 200;
constexpr double kLongestPollSeconds = 1;
constexpr long kConnectionsPerHost = 4;

// Rounds up so that a tiny positive limit stays a limit: 0.0001 seconds gives 1 ms, whereas 0
// would make libcurl drop the total limit or use its own connect limit.
long millis(double seconds) { return std::lround(std::ceil(seconds * 1000)); }

// The explicit length 3 keeps the NUL in the set. It matters because these texts reach libcurl as
// C strings, which would end at it.
bool isOneLine(std::string_view text) { return text.find_first_of(std::string_view("\r\n\0", 3)) == text.npos; }

/// A line break in any of these would let the text around it pose as another header or request.
bool isWellFormed(const HttpRequest& request) {
    return isOneLine(request.method) && isOneLine(request.url) &&
           std::ranges::all_of(request.headers, [](const auto& h) { return isOneLine(h.name) && isOneLine(h.value); });
}

// Uses libcurl's own parser, so the host judged here is the one libcurl reads from the address.
// The numeric test keeps out names such as "127.example.com", which merely begin like a loopback
// address. An address that cannot be parsed counts as not loopback.
bool isLoopback(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
    if (curl_url_get(parsed.get(), CURLUPART_HOST, &text, 0) != CURLUE_OK) return false;
    const std::string host = text;
    curl_free(text);
    const bool isNumeric = host.find_first_not_of("0123456789.") == host.npos;
    return host == "localhost" || host == "[::1]" || (isNumeric && host.starts_with("127."));
}

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == text.npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
}

}  // namespace

/// A transfer's request and reply as libcurl carries them. The game's thread sets it up and then reads only what the
/// lock guards; the pool's thread owns the rest from the moment it is added until it is finished or removed.
struct HttpTransferPool::Exchange {
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    /// A copy, which libcurl reads as it sends: the request may go before the transfer does.
    std::string body;
    std::size_t maxReplyBytes = 0;
    /// The reply as it arrives, on the pool's thread.
    HttpReply incoming;
    // Written by the body callback on the pool's thread and read by percent() without the lock,
    // hence atomic, as is the length.
    std::atomic<curl_off_t> received{0};
    std::atomic<curl_off_t> length{0};
    curl_off_t receivedWhenSeen = 0;

    /// Under the pool's lock.
    HttpReply reply;
    // Set once the reply can be taken. A transfer dropped midway becomes released without ever
    // being finished.
    bool finished = false;
    /// The pool's thread touches it no more.
    bool released = false;

    Exchange() = default;
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;
    ~Exchange() {
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    void setUp(const HttpRequest& request);
    void setAddressAndLimits(const HttpRequest& request);
    void setMethodAndBody(const HttpRequest& request);
    void setHeaders(const HttpHeaders& headers);
    void setReceivers();
    void receiveHeader(std::string_view line);
    void finish(CURLcode code);
    // Replaces the whole reply, so a partial body and its headers are discarded and the status
    // returns to 0.
    void fail(std::string reason) { incoming = {.error = std::move(reason)}; }
};

void HttpTransferPool::Exchange::setUp(const HttpRequest& request) {
    maxReplyBytes = request.maxReplyBytes;
    // Must come before setMethodAndBody, which gives libcurl a pointer into this copy. The copy
    // must then stay unchanged until the transfer ends.
    body = request.body;
    setAddressAndLimits(request);
    setMethodAndBody(request);
    setHeaders(request.headers);
    setReceivers();
}

void HttpTransferPool::Exchange::setAddressAndLimits(const HttpRequest& request) {
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    // libcurl keeps a separate list for redirects, so both are set to hold every hop to http or
    // https.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (isLoopback(request.url)) curl_easy_setopt(easy, CURLOPT_PROXY, "");
    // Keeps libcurl from using signals for its timeouts, since those affect the whole process and
    // this runs beside other threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, millis(request.connectSeconds));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, millis(request.totalSeconds));
}

void HttpTransferPool::Exchange::setMethodAndBody(const HttpRequest& request) {
    // A GET leaves without its body. For other methods libcurl's default stands, so a redirect
    // reply is returned as it came.
    if (request.method == "GET") {
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        return;
    }
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    // The explicit size lets a body with NUL bytes go out whole. Setting the fields makes the
    // request carry a body, while the custom method changes only the word in the request line.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.data());
}

void HttpTransferPool::Exchange::setHeaders(const HttpHeaders& list) {
    // To libcurl "Name:" means leave the header out, and "Name;" means send it empty.
    headers = curl_slist_append(headers, "Expect:");
    for (const auto& [name, value] : list) {
        headers = curl_slist_append(headers, (value.empty() ? name + ";" : name + ": " + value).c_str());
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
}

void HttpTransferPool::Exchange::setReceivers() {
    // The callbacks are declared as function pointers because curl_easy_setopt is variadic and
    // would not convert a lambda. They get the exchange's own address, so it must not move.
    const curl_write_callback onBody = [](char* data, std::size_t, std::size_t size, void* self) -> std::size_t {
        auto& exchange = *static_cast<Exchange*>(self);
        // Tested before appending, so the body never outgrows the limit. Taking 0 bytes makes
        // libcurl abort with a write error, which finish() reports as too large; too many headers
        // end the same way.
        if (exchange.incoming.body.size() + size > exchange.maxReplyBytes) return 0;
        exchange.incoming.body.append(data, size);
        curl_off_t length = 0;
        curl_easy_getinfo(exchange.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        exchange.length = length;
        exchange.received = static_cast<curl_off_t>(exchange.incoming.body.size());
        return size;
    };
    const curl_write_callback onHeader = [](char* data, std::size_t, std::size_t size, void* self) -> std::size_t {
        auto& exchange = *static_cast<Exchange*>(self);
        exchange.receiveHeader({data, size});
        return exchange.incoming.headers.size() > kMaxHeaders ? 0 : size;
    };
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
}

void HttpTransferPool::Exchange::receiveHeader(std::string_view line) {
    // Each redirect starts over with a status line; only the last reply's headers count.
    if (line.starts_with("HTTP/")) return incoming.headers.clear();
    const auto colon = line.find(':');
    if (colon != line.npos)
        incoming.headers.push_back({trimmed(line.substr(0, colon)), trimmed(line.substr(colon + 1))});
}

// Any complete reply passes, a 404 included, because only transport failures give another code.
// Those leave the status at 0.
void HttpTransferPool::Exchange::finish(CURLcode code) {
    if (code == CURLE_WRITE_ERROR) return fail("the reply is too large");
    if (code != CURLE_OK) return fail(curl_easy_strerror(code));
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    incoming.status = static_cast<int>(status);
}

HttpTransferPool::HttpTransferPool() {
    // Never undone: the TLS library cannot be set up again after a clean-up, and a process may run many games.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _pMulti = curl_multi_init();
    // Further requests to a host wait for one of these connections, which are kept open for the next request.
    curl_multi_setopt(_pMulti, CURLMOPT_MAX_HOST_CONNECTIONS, kConnectionsPerHost);
    // Started last, because work() uses the multi handle at once.
    _tThread = std::thread([this] { work(); });
}

HttpTransferPool::~HttpTransferPool() {
    {
        const std::lock_guard lock(_tLock);
        _bStopping = true;
    }
    curl_multi_wakeup(_pMulti);
    _tThread.join();
    // Only after the join may this thread touch the multi handle. Easy handles must leave it
    // before they and it are cleaned up.
    for (const auto& exchange : _tRunning) curl_multi_remove_handle(_pMulti, exchange->easy);
    _tRunning.clear();
    curl_multi_cleanup(_pMulti);
}

void HttpTransferPool::catchUp() {
    const std::lock_guard lock(_tLock);
    // Call this before looking at the transfers. If it notes 7 and a transfer finishes just after
    // the look, the counter is 8 and waitForActivity returns at once instead of missing it.
    _nSeen = _nEvents;
}

void HttpTransferPool::waitForActivity(double maxSeconds) {
    std::unique_lock lock(_tLock);
    const auto longest = std::chrono::duration<double>(std::min(maxSeconds, kLongestPollSeconds));
    _tActivity.wait_for(lock, longest, [this] { return _nEvents != _nSeen; });
}

void HttpTransferPool::add(const std::shared_ptr<Exchange>& exchange) {
    {
        const std::lock_guard lock(_tLock);
        _tAdded.push_back(exchange);
    }
    curl_multi_wakeup(_pMulti);
}

void HttpTransferPool::remove(const std::shared_ptr<Exchange>& exchange) {
    std::unique_lock lock(_tLock);
    if (exchange->released) return;
    // Not begun yet: the thread never sees it.
    if (std::erase(_tAdded, exchange) > 0) return;
    // The thread may be inside libcurl with this handle, so it has to do the removal itself. The
    // wakeup cuts its poll short, and the wait needs the lock again to read the flag.
    _tRemoved.push_back(exchange);
    lock.unlock();
    curl_multi_wakeup(_pMulti);
    lock.lock();
    _tActivity.wait(lock, [&] { return exchange->released; });
}

void HttpTransferPool::work() {
    // The lock is held except around libcurl's work and the poll, so the game's thread is never
    // kept waiting for the network.
    std::unique_lock lock(_tLock);
    while (!_bStopping) {
        auto added = std::exchange(_tAdded, {});
        auto removed = std::exchange(_tRemoved, {});
        lock.unlock();
        std::vector<std::shared_ptr<Exchange>> finished = startAndStop(added, removed);
        moveOn(finished);
        lock.lock();
        // Compares with the count of an earlier pass: 1000 then 4000 is progress, 4000 twice is
        // not. The first hit ends the search, and later exchanges keep their old count for the
        // next pass.
        const bool progressed = std::ranges::any_of(_tRunning, [](const auto& exchange) {
            return std::exchange(exchange->receivedWhenSeen, exchange->received) != exchange->received;
        });
        for (const auto& exchange : removed) exchange->released = true;
        for (const auto& exchange : finished) {
            // The reply moves and the flags change under one lock, so whoever sees finished also
            // sees the complete reply.
            exchange->reply = std::move(exchange->incoming);
            exchange->finished = exchange->released = true;
        }
        if (!finished.empty() || progressed) ++_nEvents;
        // A removal is no event for waitForActivity, but remove() sleeps on the same condition and
        // must be woken.
        if (!finished.empty() || progressed || !removed.empty()) _tActivity.notify_all();
        // Work queued while the lock was released is taken up at once rather than after a poll.
        if (_bStopping || !_tAdded.empty() || !_tRemoved.empty()) continue;
        lock.unlock();
        // A wakeup sent between the unlock and this call is not lost: libcurl remembers it and the
        // poll returns immediately.
        curl_multi_poll(_pMulti, nullptr, 0, static_cast<int>(millis(kLongestPollSeconds)), nullptr);
        lock.lock();
    }
}

std::vector<std::shared_ptr<HttpTransferPool::Exchange>> HttpTransferPool::startAndStop(
    const std::vector<std::shared_ptr<Exchange>>& added, const std::vector<std::shared_ptr<Exchange>>& removed) {
    std::vector<std::shared_ptr<Exchange>> failed;
    for (const auto& exchange : removed) {
        // A transfer may finish in the pass during which its removal is queued. Its handle has
        // then already left, which libcurl accepts, and the shared pointer keeps the exchange
        // alive until here.
        curl_multi_remove_handle(_pMulti, exchange->easy);
        std::erase(_tRunning, exchange);
    }
    for (const auto& exchange : added) {
        if (curl_multi_add_handle(_pMulti, exchange->easy) == CURLM_OK) {
            _tRunning.push_back(exchange);
        } else {
            exchange->fail("the request could not be started");
            failed.push_back(exchange);
        }
    }
    return failed;
}

void HttpTransferPool::moveOn(std::vector<std::shared_ptr<Exchange>>& finished) {
    int count = 0;
    curl_multi_perform(_pMulti, &count);
    while (const CURLMsg* message = curl_multi_info_read(_pMulti, &count)) {
        if (message->msg != CURLMSG_DONE) continue;
        Exchange* done = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &done);
        // The result is read before the handle is removed, since removal invalidates the message.
        done->finish(message->data.result);
        curl_multi_remove_handle(_pMulti, done->easy);
        const auto running = std::ranges::find(_tRunning, done, &std::shared_ptr<Exchange>::get);
        // Moves the owning pointer out before its slot is erased, so the exchange survives until
        // work() publishes its reply.
        finished.push_back(std::move(*running));
        _tRunning.erase(running);
    }
}

HttpTransfer::HttpTransfer(HttpTransferPool& pool, const HttpRequest& request)
    : _tPool(pool), _pExchange(std::make_shared<HttpTransferPool::Exchange>()) {
    HttpTransferPool::Exchange& exchange = *_pExchange;
    if (!isWellFormed(request)) {
        exchange.reply = {.error = "the request holds a line break"};
        // It never reaches the pool, so no lock is needed, and being released already lets the
        // destructor return without waiting.
        exchange.finished = exchange.released = true;
        return;
    }
    exchange.setUp(request);
    _tPool.add(_pExchange);
}

HttpTransfer::~HttpTransfer() { _tPool.remove(_pExchange); }

bool HttpTransfer::isFinished() const {
    const std::lock_guard lock(_tPool._tLock);
    return _pExchange->finished;
}

int HttpTransfer::percent() const {
    // Read once, so the value tested is the one divided by. 300 of 1200 bytes gives 25; an unknown
    // length, 0 or negative, gives 0.
    const curl_off_t length = _pExchange->length;
    return length > 0 ? static_cast<int>(_pExchange->received * 100 / length) : 0;
}

// Meant for one call after isFinished() is true: earlier the reply is still blank, and later its
// contents have been moved out.
HttpReply HttpTransfer::takeReply() {
    const std::lock_guard lock(_tPool._tLock);
    return std::move(_pExchange->reply);
}

}  // namespace qm
