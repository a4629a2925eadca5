/*
 * Base fixture for tests that talk to a running sandbox over HTTP. SetUp() starts the sandbox,
 * login() turns a device name into a User with cookie and record, and call() sends requests under
 * that cookie through fetch(), which blocks until the reply is in. An empty User makes a request
 * without a login.
 */
#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/Files.h"
#include "base/Json.h"
#include "base/ManualClock.h"
#include "base/TempDir.h"
#include "engine/io/HttpClient.h"
#include "sandbox/Sandbox.h"

namespace qm {

/// A sandbox, and a plain client that speaks to it over HTTP.
class SandboxTest : public testing::Test {
protected:
    static constexpr std::int64_t kStartTime = 1'800'000'000;

    struct User {
        std::string cookie;
        Value record;

        std::int64_t id() const { return record["user_id"].asInt64(); }
    };

    void SetUp() override { restart(); }

    void restart() {
        // The old sandbox must be gone before the next one opens the same folder; assignment alone
        // would destroy it only after the new one had started.
        sandbox.reset();
        std::string error;
        sandbox = Sandbox::start({folder.path(), resourceFolder()}, clock, error);
        ASSERT_TRUE(sandbox) << error;
    }

    HttpReply fetch(HttpRequest request) {
        HttpReply result;
        http.send(std::move(request), http, [&](const HttpReply& reply) { result = reply; });
        EXPECT_TRUE(http.waitUntilIdle(20));
        return result;
    }

    HttpReply call(const User& user, std::string method, const std::string& path, std::string body = {}) {
        const HttpHeaders headers{{"Content-Type", "application/x-protobuf"}, {"cookie", user.cookie}};
        return fetch({std::move(method), sandbox->url() + path, headers, std::move(body)});
    }

    User loginWith(const Table& body) {
        const HttpReply reply = call({}, "POST", "/qv/auth/test", toJson(body));
        EXPECT_EQ(reply.status, 200) << reply.body;
        const std::string header = headerValue(reply.headers, "Set-Cookie");
        // Keeps the first pair with its semicolon, so "a=b; Path=/" gives "a=b;". Without a
        // semicolon, npos + 1 wraps to 0 and the cookie is empty.
        return {header.substr(0, header.find(';') + 1), reply.json()["data"]};
    }

    User login(const std::string& device) {
        return loginWith({{"openid", device}, {"device_id", device}, {"country", "US"}, {"platform", 0}});
    }

    // Members are destroyed in reverse order, so the folder and the clock outlast the sandbox that
    // uses them.
    TempDir folder;
    ManualClock clock{kStartTime};
    std::unique_ptr<Sandbox> sandbox;
    // Closes its connections before the sandbox stops, which otherwise waits for them to fall idle.
    HttpClient http;
};

}  // namespace qm
