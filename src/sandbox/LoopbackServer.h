#pragma once

#include <functional>
#include <memory>

#include "sandbox/Call.h"

namespace qm::sandbox {

/// An HTTP server on a free port of 127.0.0.1.
class LoopbackServer {
public:
    using Handler = std::function<Response(const Request&)>;

    /// Takes a port; connections wait until serve().
    LoopbackServer();
    /// Waits for the requests being answered.
    ~LoopbackServer();

    /// Empty when no port could be had.
    const std::string& url() const { return _strUrl; }
    /// Returns at once. The handler is called on the server's threads, several at a time.
    void serve(Handler handler);

private:
    class Listener;
    std::unique_ptr<Listener> _pListener;
    std::string _strUrl;
};

}  // namespace qm::sandbox
