#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/Service.h"
#include "base/Value.h"
#include "player/net/Messages.h"

namespace qm {

/// The client of the game server. Failures are silent, and nothing is retried.
class GameServerClient : public Service<GameServerClient> {
public:
    /// Gets the decoded reply message: nil when the request failed or the body is no such message.
    using ReplyCallback = std::function<void(const Value& reply)>;

    /// Posts an encoded request (see Messages.h). Replies are matched by message name alone: when several requests of
    /// one message are under way, the first reply goes to all their callbacks, and the later ones to none.
    void RequestConnect(std::string buffer, const std::string& messageName, ReplyCallback callback,
                        const std::string& address);

    /// Asks the remove-ads switch whether the shop shows its badge.
    void RequestGet(const std::string& query, const std::string& address);

    void postLog(const std::vector<std::string>& records);
    /// The game-info sync.
    void sendGameDate(kType::kNetAct act);
    /// Binds the saved Facebook id, or switches to its user id, behind the waiting overlay.
    void bandingFacebook(kType::kNetAct act);

    /// In seconds, as the latest sync or log reply gave it; 0 before the first.
    std::int64_t getServerTime() const { return _nServerTime; }

private:
    void sendGameInfo(const std::string& fid, kType::kNetAct act, ReplyCallback callback);
    void deliver(const std::string& messageName, const Value& reply);
    void LogResponse(const Value& reply);
    void gameDateCallback(const Value& reply);
    void bandingResponse(const Value& reply);

    std::map<std::string, std::vector<ReplyCallback>> _tListeners;
    std::int64_t _nServerTime = 0;
};

}  // namespace qm
