#pragma once

#include "base/Json.h"
#include "engine/io/Protobuf.h"
#include "player/PlayerTest.h"
#include "player/money/MoneyLedger.h"
#include "player/net/AccountRequests.h"

namespace qm {

/// A loaded save whose exchanges with the servers are recorded, and can be interfered with.
class NetTest : public PlayerTest {
protected:
    NetTest() {
        registProtobuf();
        startOn(Platform::kAndroid);
    }

    void startOn(Platform platform) {
        newRun(DeviceLanguage::kEnglish, platform);
        load();
        exchanges.clear();
        run->http.onFinished.connect(listener, [this](const HttpExchange& exchange) { exchanges.push_back(exchange); });
    }

    /// Applies to the requests whose path starts so, and replaces the interception before.
    void intercept(std::string path, HttpInterception interception) {
        run->http.setInterceptor([=](const HttpRequest& request) {
            return request.path().starts_with(path) ? interception : HttpInterception();
        });
    }

    /// Logs in as another device would, leaving the game's own login alone: that device's cookie and user.
    std::pair<std::string, Value> loginElsewhere(const std::string& body) {
        HttpRequest request = anonymousRequest("POST", "/qv/auth/test", packageName());
        request.body = body;
        HttpReply heard;
        run->http.send(std::move(request), listener, [&](const HttpReply& reply) { heard = reply; });
        frame();
        const std::string cookie = headerValue(heard.headers, "Set-Cookie");
        return {cookie.substr(0, cookie.find(';')), heard.json()["data"]};
    }

    /// The invitation list of the account of the money session, once the invitation book has read it.
    Value invitations() {
        Value list;
        MoneyLedger::getInstance().invitations().shareData([&](const Value& reply) { list = reply; });
        frame();
        return list;
    }
    /// A friend joins by the invitation of the account `inviter`, the money session's; the id of its invitation.
    std::string inviteAFriend(const std::string& inviter) {
        HttpRequest request = anonymousRequest("POST", "/qv/invitee/reward/test", packageName());
        request.headers.push_back({"cookie", loginElsewhere(R"({"openid":"friend","platform":0})").first});
        request.body = toJson(Table{{"invite_code", inviter}});
        run->http.send(std::move(request), listener);
        frame();
        return invitations()["data"][1]["id"].toText();
    }

    std::vector<HttpExchange> sent(std::string_view method, std::string_view path) const {
        auto matching = exchanges;
        std::erase_if(matching, [&](const auto& e) { return e.request.method != method || e.request.path() != path; });
        return matching;
    }

    Protobuf protobuf;
    Owner listener;
    std::vector<HttpExchange> exchanges;
};

}  // namespace qm
