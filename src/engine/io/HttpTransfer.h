#pragma once

#include <string_view>

#include "engine/io/HttpMessage.h"

struct curl_slist;

namespace qm {

/// The transfers under way and the connections they share. HttpClient's view of libcurl.
class HttpTransferPool {
public:
    HttpTransferPool();
    HttpTransferPool(const HttpTransferPool&) = delete;
    HttpTransferPool& operator=(const HttpTransferPool&) = delete;
    ~HttpTransferPool();

    /// Does whatever can be done without waiting.
    void perform();
    void waitForActivity(double maxSeconds);

private:
    friend class HttpTransfer;
    void* _pMulti;
};

/// One request on its way. The pool and the request must outlive it.
class HttpTransfer {
public:
    HttpTransfer(HttpTransferPool& pool, const HttpRequest& request);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer();

    bool isFinished() const { return _bFinished; }
    int percent() const;
    HttpReply takeReply() { return std::move(_tReply); }

private:
    friend class HttpTransferPool;

    void setAddressAndLimits(const HttpRequest& request);
    void setMethodAndBody(const HttpRequest& request);
    void setHeaders(const HttpHeaders& headers);
    void setReceivers();
    void receiveHeader(std::string_view line);
    void finish(int curlCode);
    void fail(std::string reason);

    HttpTransferPool& _tPool;
    void* _pEasy;
    curl_slist* _pHeaders = nullptr;
    std::size_t _nMaxReplyBytes;
    HttpReply _tReply;
    bool _bFinished = false;
};

}  // namespace qm
