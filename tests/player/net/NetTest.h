#pragma once

#include "base/Json.h"
#include "engine/io/Protobuf.h"
#include "player/PlayerTest.h"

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
