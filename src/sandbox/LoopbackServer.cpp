#include "sandbox/LoopbackServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include <thread>

namespace qm::sandbox {
namespace {

constexpr const char* kHost = "127.0.0.1";
// A worker stays with its connection while that is kept open, so there are more of them than the game opens.
constexpr std::size_t kWorkers = 8;
constexpr std::size_t kRequestsPerConnection = 100;
constexpr std::size_t kLargestBody = 256 << 10;
constexpr time_t kSilentPeerSeconds = 1;

Request toRequest(const httplib::Request& request) {
    // The game sends its cookie under the reply's header name on Android.
    const std::string cookies = request.get_header_value("Cookie") + ";" + request.get_header_value("Set-Cookie");
    return {request.method, request.path, cookies, request.body};
}

void fill(httplib::Response& target, const Response& response) {
    target.status = response.status;
    target.set_content(response.body, response.contentType);
    if (!response.cookie.empty()) target.set_header("Set-Cookie", response.cookie);
}

}  // namespace

/// Derives for the listening socket's sake: the library's backlog is shorter than one burst of the game's requests,
/// and its stop() does nothing until the accept loop has begun.
class LoopbackServer::Listener : public httplib::Server {
public:
    Listener() {
        new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
        // Without the default SO_REUSEPORT, which would let two sandboxes share a port.
        set_socket_options([](socket_t) {});
        set_tcp_nodelay(true);
        // A connection is kept for the next request only as long as a silent peer is waited for, which is what bounds
        // the stop's wait for a worker: the game closes its connections before the sandbox stops, anyone else may not.
        set_keep_alive_max_count(kRequestsPerConnection);
        set_keep_alive_timeout(kSilentPeerSeconds);
        set_read_timeout(kSilentPeerSeconds);
        set_payload_max_length(kLargestBody);
    }

    ~Listener() override {
        const socket_t socket = svr_sock_.exchange(INVALID_SOCKET);
        if (socket != INVALID_SOCKET) ::shutdown(socket, SHUT_RDWR);
        if (_tThread.joinable()) _tThread.join();
        if (socket != INVALID_SOCKET) ::close(socket);
    }

    int takePort() {
        const int port = bind_to_any_port(kHost);
        if (port > 0) ::listen(svr_sock_, SOMAXCONN);
        return port;
    }

    void startAccepting() {
        _tThread = std::thread([this] { listen_after_bind(); });
    }

private:
    std::thread _tThread;
};

LoopbackServer::LoopbackServer() : _pListener(std::make_unique<Listener>()) {
    if (const int port = _pListener->takePort(); port > 0) _strUrl = fmt::format("http://{}:{}", kHost, port);
}

LoopbackServer::~LoopbackServer() = default;

void LoopbackServer::serve(Handler handler) {
    const httplib::Server::Handler answer = [handler](const httplib::Request& request, httplib::Response& response) {
        fill(response, handler(toRequest(request)));
    };
    _pListener->Get(".*", answer).Post(".*", answer).Put(".*", answer);
    _pListener->startAccepting();
}

}  // namespace qm::sandbox
