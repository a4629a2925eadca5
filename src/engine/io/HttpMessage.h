#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Value.h"

namespace qm {

struct HttpHeader {
    std::string name;
    std::string value;
};
using HttpHeaders = std::vector<HttpHeader>;

/// The values of all headers of that name, in any case, joined by commas; empty when there is none.
std::string headerValue(const HttpHeaders& headers, std::string_view name);

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    HttpHeaders headers;
    std::string body;

    /// The names of the protocol-buffer messages that the two bodies hold, if they do.
    std::string bodyMessage;
    std::string replyMessage;

    double connectSeconds = 5;
    double totalSeconds = 15;
    std::size_t maxReplyBytes = 4 << 20;
    /// Hears the percentage received, when the server told the length.
    std::function<void(int)> onProgress;
    /// Held back until the next commit of the save, and never sent if that commit fails: for a request whose record
    /// the save must hold before it leaves. See HttpClient::onSaveCommitted.
    bool afterCommit = false;
    /// For a request held for a commit: asked as the commit releases it, the last moment before it leaves, while the
    /// owner of its completion lives. On false it never leaves, as after a commit that failed.
    std::function<bool()> leavesIf;

    /// The address from its first slash on, with the query.
    std::string path() const;
};

struct HttpReply {
    int status = 0;  ///< 0 when no whole reply came.
    std::string body;
    HttpHeaders headers;
    std::string error;  ///< Why the status is 0.
    /// False only for a request held for a commit of the save that failed: it never left the device. True says
    /// nothing of whether it reached a server.
    bool wasSent = true;

    bool ok() const { return status == 200; }
    /// The body read as JSON; nil when it is none.
    Value json() const;
};

/// A request and what became of it.
struct HttpExchange {
    HttpRequest request;
    HttpReply reply;

    /// The bodies for a reader: a message or JSON decoded, anything else as text, an empty body as nil.
    Value decodedRequest() const;
    Value decodedReply() const;
};

}  // namespace qm
