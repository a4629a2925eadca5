#include "engine/io/HttpTransfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>

namespace qm {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
constexpr std::size_t kMaxHeaders = 200;
constexpr double kLongestPollSeconds = 1;
constexpr long kConnectionsPerHost = 4;

long millis(double seconds) { return std::lround(std::ceil(seconds * 1000)); }

bool isOneLine(std::string_view text) { return text.find_first_of(std::string_view("\r\n\0", 3)) == text.npos; }

/// A line break in any of these would let the text around it pose as another header or request.
bool isWellFormed(const HttpRequest& request) {
    return isOneLine(request.method) && isOneLine(request.url) &&
           std::ranges::all_of(request.headers, [](const auto& h) { return isOneLine(h.name) && isOneLine(h.value); });
}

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

HttpTransferPool::HttpTransferPool() {
    // Never undone: the TLS library cannot be set up again after a clean-up, and a process may run many games.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _pMulti = curl_multi_init();
    // Further requests to a host wait for one of these connections, which are kept open for the next request.
    curl_multi_setopt(_pMulti, CURLMOPT_MAX_HOST_CONNECTIONS, kConnectionsPerHost);
}

HttpTransferPool::~HttpTransferPool() { curl_multi_cleanup(_pMulti); }

void HttpTransferPool::perform() {
    int count = 0;
    curl_multi_perform(_pMulti, &count);
    while (const CURLMsg* message = curl_multi_info_read(_pMulti, &count)) {
        if (message->msg != CURLMSG_DONE) continue;
        HttpTransfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        transfer->finish(message->data.result);
    }
}

void HttpTransferPool::waitForActivity(double maxSeconds) {
    curl_multi_poll(_pMulti, nullptr, 0, static_cast<int>(millis(std::min(maxSeconds, kLongestPollSeconds))), nullptr);
}

HttpTransfer::HttpTransfer(HttpTransferPool& pool, const HttpRequest& request)
    : _tPool(pool), _pEasy(curl_easy_init()), _nMaxReplyBytes(request.maxReplyBytes) {
    if (!isWellFormed(request)) {
        fail("the request holds a line break");
        return;
    }
    setAddressAndLimits(request);
    setMethodAndBody(request);
    setHeaders(request.headers);
    setReceivers();
    if (curl_multi_add_handle(_tPool._pMulti, _pEasy) != CURLM_OK) fail("the request could not be started");
}

HttpTransfer::~HttpTransfer() {
    curl_multi_remove_handle(_tPool._pMulti, _pEasy);
    curl_easy_cleanup(_pEasy);
    curl_slist_free_all(_pHeaders);
}

int HttpTransfer::percent() const {
    curl_off_t length = 0;
    curl_easy_getinfo(_pEasy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    return length > 0 ? static_cast<int>(static_cast<curl_off_t>(_tReply.body.size()) * 100 / length) : 0;
}

void HttpTransfer::setAddressAndLimits(const HttpRequest& request) {
    curl_easy_setopt(_pEasy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(_pEasy, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(_pEasy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(_pEasy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(_pEasy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (isLoopback(request.url)) curl_easy_setopt(_pEasy, CURLOPT_PROXY, "");
    curl_easy_setopt(_pEasy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(_pEasy, CURLOPT_CONNECTTIMEOUT_MS, millis(request.connectSeconds));
    curl_easy_setopt(_pEasy, CURLOPT_TIMEOUT_MS, millis(request.totalSeconds));
}

void HttpTransfer::setMethodAndBody(const HttpRequest& request) {
    if (request.method == "GET") {
        curl_easy_setopt(_pEasy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(_pEasy, CURLOPT_MAXREDIRS, kMaxRedirects);
        return;
    }
    curl_easy_setopt(_pEasy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    curl_easy_setopt(_pEasy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    curl_easy_setopt(_pEasy, CURLOPT_POSTFIELDS, request.body.data());
}

void HttpTransfer::setHeaders(const HttpHeaders& headers) {
    // To libcurl "Name:" means leave the header out, and "Name;" means send it empty.
    _pHeaders = curl_slist_append(_pHeaders, "Expect:");
    for (const auto& [name, value] : headers) {
        _pHeaders = curl_slist_append(_pHeaders, (value.empty() ? name + ";" : name + ": " + value).c_str());
    }
    curl_easy_setopt(_pEasy, CURLOPT_HTTPHEADER, _pHeaders);
}

void HttpTransfer::setReceivers() {
    const curl_write_callback onBody = [](char* data, std::size_t, std::size_t size, void* self) -> std::size_t {
        auto& transfer = *static_cast<HttpTransfer*>(self);
        if (transfer._tReply.body.size() + size > transfer._nMaxReplyBytes) return 0;
        transfer._tReply.body.append(data, size);
        return size;
    };
    const curl_write_callback onHeader = [](char* data, std::size_t, std::size_t size, void* self) -> std::size_t {
        auto& transfer = *static_cast<HttpTransfer*>(self);
        transfer.receiveHeader({data, size});
        return transfer._tReply.headers.size() > kMaxHeaders ? 0 : size;
    };
    curl_easy_setopt(_pEasy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(_pEasy, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(_pEasy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(_pEasy, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(_pEasy, CURLOPT_HEADERDATA, this);
}

void HttpTransfer::receiveHeader(std::string_view line) {
    // Each redirect starts over with a status line; only the last reply's headers count.
    if (line.starts_with("HTTP/")) return _tReply.headers.clear();
    const auto colon = line.find(':');
    if (colon != line.npos)
        _tReply.headers.push_back({trimmed(line.substr(0, colon)), trimmed(line.substr(colon + 1))});
}

void HttpTransfer::finish(int curlCode) {
    if (curlCode == CURLE_WRITE_ERROR) return fail("the reply is too large");
    if (curlCode != CURLE_OK) return fail(curl_easy_strerror(static_cast<CURLcode>(curlCode)));
    long status = 0;
    curl_easy_getinfo(_pEasy, CURLINFO_RESPONSE_CODE, &status);
    _tReply.status = static_cast<int>(status);
    _bFinished = true;
}

void HttpTransfer::fail(std::string reason) {
    _tReply = {.error = std::move(reason)};
    _bFinished = true;
}

}  // namespace qm
