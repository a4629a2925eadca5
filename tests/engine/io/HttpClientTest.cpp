/*
 * Runs an HTTP client against a bare socket server on the loopback interface, so that the tests
 * judge the bytes on the wire as well as the reply handed back. The test's thread sends requests
 * and drives the client with `update` or `waitUntilIdle`, while the server accepts and answers on
 * background threads and passes what it saw back through futures. Interceptors stand in for the
 * server where only the order and timing of completions matter. Requests marked `afterCommit` take
 * one step more: they are held until `onSaveCommitted` releases or fails them, and their outcome
 * is heard from a later update or wait.
 */
#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/HttpClient.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A loopback port that stays silent unless it is given the bytes of a reply.
class RawServer {
public:
    // Listens from the start, though nothing accepts yet: the system completes connections into
    // the queue by itself, so a client meets silence here, not a refusal.
    RawServer() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(::bind(_nSocket, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(_nSocket, 4);
        // The bind was given port 0, for which the system picks a free one; the address is read
        // back to learn which.
        getsockname(_nSocket, reinterpret_cast<sockaddr*>(&address), &size);
        url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
    }
    // The tasks use this object and its socket, so both must outlast them. The shutdown comes
    // first, as it wakes an `accept` that no client ever came for; the descriptor is closed only
    // after the waits. A future is invalid if its task was never started or its result has been
    // taken.
    ~RawServer() {
        shutdown(_nSocket, SHUT_RDWR);
        if (received.valid()) received.wait();
        if (closed.valid()) closed.wait();
        close(_nSocket);
    }

    /// One connection a reply, in turn; what the last one asked comes out.
    void answerOnce(std::vector<std::string> replies) {
        // Assigning over the future of an earlier task whose result was not taken blocks until
        // that task ends, so a second call must not come while the first still waits for a
        // connection.
        received = std::async(std::launch::async, [this, replies] {
            std::string request;
            for (const std::string& reply : replies) {
                const int peer = accept(_nSocket, nullptr, nullptr);
                request = receiveRequest(peer);
                // With MSG_NOSIGNAL a client that has already hung up makes this call fail, where
                // a SIGPIPE would end the whole test program.
                send(peer, reply.data(), reply.size(), MSG_NOSIGNAL);
                // The close is also what ends a reply without a Content-Length, and what cuts
                // short one that promised more bytes than it has.
                close(peer);
            }
            return request;
        });
    }
    void answerOnce(std::string reply) { answerOnce(std::vector{std::move(reply)}); }

    /// Takes a request and answers nothing; `heard` comes out once it is in, and the connection's end after that.
    void hearUntilClosed() {
        // Shared with the task, which fulfils it after this call has returned.
        auto taken = std::make_shared<std::promise<void>>();
        heard = taken->get_future();
        closed = std::async(std::launch::async, [this, taken] {
            const int peer = accept(_nSocket, nullptr, nullptr);
            receiveRequest(peer);
            taken->set_value();
            char byte = 0;
            // `recv` gives 0 only when the other side has closed in order; a reset gives -1 and a
            // further byte 1, and both come out as false.
            const bool ended = recv(peer, &byte, 1, 0) == 0;
            close(peer);
            return ended;
        });
    }

    std::string url;
    // Holds the last request of the latest `answerOnce`. Taking it with `get` leaves the future
    // invalid until the next `answerOnce`.
    std::future<std::string> received;
    std::future<void> heard;
    std::future<bool> closed;

private:
    // Reads once, so it returns what has arrived by then, 4096 bytes at most. An error, as after
    // an `accept` that the destructor woke, gives -1, which is raised to 0 and becomes an empty
    // request.
    static std::string receiveRequest(int peer) {
        std::string request(4096, '\0');
        request.resize(std::max<ssize_t>(recv(peer, request.data(), request.size(), 0), 0));
        return request;
    }

    int _nSocket = socket(AF_INET, SOCK_STREAM, 0);
};

class HttpClientTest : public testing::Test {
protected:
    // Status -1 marks a callback that never ran, apart from the 0 that the client reports for a
    // failure. The callback writes to a local, so it has to run within the wait, before this
    // returns.
    HttpReply fetch(HttpRequest request) {
        HttpReply result{.status = -1};
        http.send(std::move(request), owner, [&](const HttpReply& reply) { result = reply; });
        EXPECT_TRUE(http.waitUntilIdle(20));
        return result;
    }

    // Members go in reverse order: the server ends first and waits for its threads while the
    // client and the owner still exist.
    HttpClient http;
    Owner owner;
    RawServer server;
};

TEST_F(HttpClientTest, CarriesMethodHeadersAndBytesBothWaysPastAnyProxy) {
    server.answerOnce("HTTP/1.1 201 Made\r\nSet-Cookie: a=1; Path=/\r\nset-cookie: b=2\r\nContent-Length: 2\r\n\r\nok");
    // Nothing is expected to listen on port 1, so a client that heeded this variable would get no
    // 201.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    // The length is given because the text holds a zero byte, at which a plain C string would end
    // after "a".
    const std::string body("a\0b", 3);
    const HttpReply reply = fetch({"PUT", server.url + "x?", {{"cookie", ""}, {"Pkg-Name", "p"}}, body});
    unsetenv("http_proxy");

    EXPECT_EQ(reply.status, 201);
    EXPECT_EQ(reply.body, "ok");
    // Two headers whose names differ only in case are read as one, their values joined by a comma
    // in the order they came.
    EXPECT_EQ(headerValue(reply.headers, "Set-Cookie"), "a=1; Path=/,b=2");
    EXPECT_THAT(server.received.get(), AllOf(testing::StartsWith("PUT /x? "), HasSubstr("\r\ncookie:\r\n"),
                                             HasSubstr("\r\nPkg-Name: p\r\n"), testing::EndsWith(body)));
}

TEST_F(HttpClientTest, WhatIsUnsafeUnfinishedOrTooLargeHasNoStatusAndNoBody) {
    // The first two cases run before the server has any reply to give, so they must fail without
    // one.
    const auto expectFailure = [&](HttpRequest request, const char* reason) {
        const HttpReply reply = fetch(std::move(request));
        EXPECT_EQ(reply.status, 0);
        EXPECT_EQ(reply.body, "");
        EXPECT_THAT(reply.error, HasSubstr(reason));
    };
    expectFailure({"GET", "file:///etc/hostname"}, "protocol");
    // Sent as it stands, this value would end its own line and add a second Host header.
    expectFailure({"GET", server.url, {{"cookie", "a\r\nHost: b"}}}, "line break");
    // The first address is plain HTTP, so here the protocol is refused at the redirect's target.
    server.answerOnce("HTTP/1.1 302 Found\r\nLocation: file:///etc/hostname\r\nContent-Length: 0\r\n\r\n");
    expectFailure({"GET", server.url}, "protocol");
    server.answerOnce("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhalf");
    expectFailure({"GET", server.url}, "partial");
    // No length is announced, so the excess over the limit, 5 bytes against 4, shows only as the
    // body comes in.
    server.answerOnce("HTTP/1.1 200 OK\r\n\r\n12345");
    expectFailure({.url = server.url, .maxReplyBytes = 4}, "too large");
    // No reply is set up for this one: it connects, waits in the server's queue, and runs out of
    // its 0.02 seconds.
    expectFailure({.url = server.url, .totalSeconds = 0.02}, "Timeout");
}

TEST_F(HttpClientTest, FramesAloneCompleteARequestAndReportItsProgress) {
    server.answerOnce("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    int percent = 0;
    // Empty until the callback runs, so that a failure, whose status is 0, would end the loop too.
    std::optional<int> status;
    http.send({.url = server.url, .onProgress = [&](int now) { percent = now; }}, owner,
              [&](const HttpReply& reply) { status = reply.status; });
    while (!status) http.update(0);
    EXPECT_EQ(status, 200);
    EXPECT_EQ(percent, 100);
}

TEST_F(HttpClientTest, ATransferMovesOnBetweenFramesThroughARedirectAndIsCompletedByTheNext) {
    // The server takes a new connection for each reply, so the client is told not to keep this one
    // for the second request.
    const std::string moved =
        "HTTP/1.1 302 Found\r\nLocation: /there\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    server.answerOnce({moved, "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"});
    std::optional<HttpReply> heard;
    http.send({.url = server.url + "here"}, owner, [&](const HttpReply& reply) { heard = reply; });
    http.update(0);
    // No frame runs while the server answers both requests.
    ASSERT_EQ(server.received.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    EXPECT_THAT(server.received.get(), testing::StartsWith("GET /there "));
    // The server is done once it has sent its bytes, which the client may not have read yet, hence
    // up to 1000 tries a millisecond apart.
    for (int frame = 0; frame < 1000 && !heard; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        http.update(0);
    }
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->status, 200);
    EXPECT_EQ(heard->body, "ok");
}

TEST_F(HttpClientTest, ATransferUnderWayWhenItsClientEndsIsDroppedWithItsConnection) {
    server.hearUntilClosed();
    http.send({.url = server.url}, owner, [](const HttpReply&) { ADD_FAILURE(); });
    http.update(0);
    // Only once the request has reached the server is the transfer surely under way, and not
    // merely queued.
    ASSERT_EQ(server.heard.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    http.abandon();
    ASSERT_EQ(server.closed.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    EXPECT_TRUE(server.closed.get());
    // Any completion still pending would run here and fail the test through its callback.
    http.update(0);
}

TEST_F(HttpClientTest, ARewritingInterceptionLetsTheServerAnswerAndChangesOnlyItsOwnReply) {
    server.answerOnce("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    const auto louder = [](HttpReply& reply) { reply.body += "!"; };
    http.setInterceptor([&](const HttpRequest&) { return HttpInterception::rewriting(louder); });
    EXPECT_EQ(fetch({"GET", server.url}).body, "ok!");
    EXPECT_THAT(server.received.get(), testing::StartsWith("GET /"));

    http.setInterceptor([&](const HttpRequest&) {
        HttpInterception interception = HttpInterception::answer(503, "busy");
        // A rewrite applies to what the server sent, so an answer made up here stays "busy"
        // without the "!".
        interception.rewrite = louder;
        return interception;
    });
    EXPECT_EQ(fetch({"GET", server.url}).body, "busy");
}

TEST_F(HttpClientTest, AWaitGivesUpOnASilentServer) {
    // The request is still open when the fixture is torn down, and its callback must not run then
    // either.
    http.send({"GET", server.url}, owner, [](const HttpReply&) { ADD_FAILURE(); });
    EXPECT_FALSE(http.waitUntilIdle(0.02));
}

TEST_F(HttpClientTest, CompletionsComeLaterInOrderAndOnlyForALivingOwner) {
    http.setInterceptor([](const HttpRequest& request) {
        // The body repeats the URL, so the bodies heard show the order of completion.
        auto interception = HttpInterception::answer(200, request.url);
        if (request.url == "slow") interception.delaySeconds = 1;
        return interception;
    });
    std::vector<std::string> heard, finished;
    const auto note = [&](const HttpReply& reply) { heard.push_back(reply.body); };
    http.onFinished.connect(owner, [&](const HttpExchange& exchange) { finished.push_back(exchange.request.url); });

    http.send({"GET", "slow"}, owner, note);
    http.send({"GET", "first"}, owner, [&](const HttpReply& reply) {
        note(reply);
        http.send({"GET", "chained"}, owner, note);
    });
    // This temporary owner is gone at the end of the statement: its callback never runs, yet
    // `onFinished` still reports the exchange.
    http.send({"GET", "orphan"}, Owner(), note);
    http.send({"GET", "second"}, owner, note);
    EXPECT_THAT(heard, IsEmpty());

    EXPECT_TRUE(http.waitUntilIdle(20));
    // After 0.6 of its 1 second "slow" is still due, though the wait has called the client idle;
    // the next 0.6 makes 1.2 and brings it out.
    http.update(0.6f);
    EXPECT_THAT(heard, ElementsAre("first", "second", "chained"));
    http.update(0.6f);
    EXPECT_EQ(heard.back(), "slow");
    EXPECT_THAT(finished, ElementsAre("first", "orphan", "second", "chained", "slow"));
}

TEST_F(HttpClientTest, ARequestHeldForACommitLeavesAfterOneThatSucceededAndNeverAfterOneThatFailed) {
    // A second server, so that each request can be watched apart: the plain one must overtake the
    // one held before it.
    RawServer other;
    const std::string ok = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
    // Needs an `answerOnce` whose result has not been taken, as it waits on that future; a timeout
    // means that no request came within 100 ms.
    const auto isUntouched = [](RawServer& raw) {
        return raw.received.wait_for(std::chrono::milliseconds(100)) == std::future_status::timeout;
    };
    std::vector<HttpReply> heard;
    std::vector<std::string> finished, intercepted;
    http.onFinished.connect(owner, [&](const HttpExchange& exchange) { finished.push_back(exchange.request.path()); });
    http.setInterceptor([&](const HttpRequest& request) {
        intercepted.push_back(request.path());
        return HttpInterception();
    });
    const auto send = [&](const std::string& url, const char* path, bool afterCommit) {
        http.send({.url = url + path, .afterCommit = afterCommit}, owner,
                  [&](const HttpReply& reply) { heard.push_back(reply); });
    };

    server.answerOnce(ok);
    other.answerOnce(ok);
    send(server.url, "held", true);
    send(other.url, "plain", false);
    EXPECT_THAT(intercepted, ElementsAre("/held", "/plain")) << "both are seen as they are sent";
    // A held request with no commit under way does not keep the client from being idle.
    EXPECT_TRUE(http.waitUntilIdle(20));
    http.update(0);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].body, "ok");
    EXPECT_TRUE(isUntouched(server));

    http.onSaveCommitted(true);
    EXPECT_TRUE(isUntouched(server)) << "it starts with the next update";
    EXPECT_TRUE(http.waitUntilIdle(20));
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_TRUE(heard[1].ok() && heard[1].wasSent);
    EXPECT_THAT(server.received.get(), testing::StartsWith("GET /held "));

    send(server.url, "lost", true);
    // The failed commit settles "lost" for good, and the successful one right after it must not
    // bring it back.
    http.onSaveCommitted(false);
    http.onSaveCommitted(true);
    EXPECT_EQ(heard.size(), 2u) << "its completion comes from an update, as any other";
    http.update(0);
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_FALSE(heard[2].wasSent);
    EXPECT_EQ(heard[2].status, 0);
    EXPECT_THAT(heard[2].error, HasSubstr("not sent"));
    EXPECT_THAT(finished, ElementsAre("/plain", "/held", "/lost"));
    // The new `accept` would at once take a connection that "lost" had left in the queue.
    server.answerOnce(ok);
    EXPECT_TRUE(isUntouched(server)) << "no connection waits to be taken";
}

TEST_F(HttpClientTest, ARequestWhoseCommitStillGoesToTheDiskLeavesOnlyOnceItIsThereAndNeverIfItFailsToBe) {
    const std::string ok = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
    std::vector<HttpReply> heard;
    const auto send = [&](const char* path) {
        http.send({.url = server.url + path, .afterCommit = true}, owner,
                  [&](const HttpReply& reply) { heard.push_back(reply); });
    };
    // Empty while the sync is under way, then true once the data is on disk or false if it failed.
    std::optional<bool> firstOnDisk, secondOnDisk;
    // "/second" gets a ready answer, to show that the hold applies to that as well.
    http.setInterceptor([](const HttpRequest& request) {
        return request.path() == "/second" ? HttpInterception::answer(200) : HttpInterception();
    });
    server.answerOnce(ok);
    send("first");
    // Covers what is held at this moment, so "first" but not "second", which is sent after it.
    http.onSaveCommitted([&](double) { return firstOnDisk; });
    send("second");

    for (int frame = 0; frame < 3; ++frame) http.update(1 / 60.f);
    EXPECT_FALSE(http.waitUntilIdle(0.05)) << "a sync on its way is waited for";
    EXPECT_EQ(server.received.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
    EXPECT_TRUE(heard.empty());

    // A frame asks the sync, as the game calls nothing else.
    firstOnDisk = true;
    http.update(1 / 60.f);
    // Asked again, the sync would now seem unfinished; that the request still goes through shows
    // that one true was enough.
    firstOnDisk.reset();
    EXPECT_TRUE(http.waitUntilIdle(20));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard[0].ok() && heard[0].wasSent);
    EXPECT_THAT(server.received.get(), testing::StartsWith("GET /first "));
    EXPECT_TRUE(http.holdsRequests()) << "the one sent after that commit waits for its own";

    http.onSaveCommitted([&](double) { return secondOnDisk; });
    http.update(0);
    EXPECT_EQ(heard.size(), 1u) << "not even a reply that stands in for the server's is heard before";
    // The failure replaces the 200 that the interceptor had ready.
    secondOnDisk = false;
    http.update(0);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_FALSE(heard[1].wasSent);
    EXPECT_THAT(heard[1].error, HasSubstr("could not be written"));
}

TEST_F(HttpClientTest, ARequestHeldForACommitLeavesOnlyIfItsConditionStillHoldsAsTheCommitReleasesIt) {
    server.answerOnce("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    std::vector<HttpReply> heard;
    bool wanted = true;
    const HttpRequest request{.url = server.url + "held", .afterCommit = true, .leavesIf = [&] { return wanted; }};
    http.send(request, owner, [&](const HttpReply& reply) { heard.push_back(reply); });
    // Asked at the commit, not when it was sent.
    wanted = false;
    http.onSaveCommitted(true);
    // True again before the update, so a client that asked only now would let the request go.
    wanted = true;
    http.update(0);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FALSE(heard[0].wasSent);
    EXPECT_THAT(heard[0].error, HasSubstr("no longer wanted"));
    EXPECT_EQ(server.received.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);

    // The same request with its condition now true; the reply set up at the start is still there
    // for it.
    http.send(request, owner, [&](const HttpReply& reply) { heard.push_back(reply); });
    http.onSaveCommitted(true);
    EXPECT_TRUE(http.waitUntilIdle(20));
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_TRUE(heard[1].ok() && heard[1].wasSent);

    // Its condition is its owner's, and is not asked once that is gone.
    auto gone = std::make_unique<Owner>();
    http.send({.url = server.url + "late",
               .afterCommit = true,
               .leavesIf =
                   [] {
                       ADD_FAILURE();
                       return false;
                   }},
              *gone);
    gone.reset();
    http.onSaveCommitted(true);
}

TEST_F(HttpClientTest, AConditionMaySendARequestOrEndTheClientAsTheCommitReleasesItsOwn) {
    std::vector<std::string> heard;
    const auto hear = [&heard](std::string name) {
        return [&heard, name](const HttpReply& reply) { heard.push_back(fmt::format("{} {}", name, reply.wasSent)); };
    };
    // Adds eight requests while the commit is going through the held ones, so that pass has to
    // bear the list growing under it.
    const auto sendInside = [&] {
        for (int i = 0; i < 8; ++i)
            http.send({.url = server.url + "inside", .afterCommit = true}, owner, hear("inside"));
        return false;
    };
    http.send({.url = server.url + "sends", .afterCommit = true, .leavesIf = sendInside}, owner, hear("sends"));
    http.send({.url = server.url + "next", .afterCommit = true, .leavesIf = [] { return false; }}, owner, hear("next"));
    http.onSaveCommitted(true);
    EXPECT_TRUE(http.holdsRequests()) << "what a condition sends waits for the next commit";
    http.update(0);
    EXPECT_THAT(heard, ElementsAre("sends false", "next false")) << "the others held are released as ever";
    // Fails the eight sent from inside the condition, which brings `heard` from 2 entries to 10.
    http.onSaveCommitted(false);
    http.update(0);
    EXPECT_EQ(std::ranges::count(heard, "inside false"), 8);

    // A condition that ends the client, as a kill between two frames does, ends what is held with it.
    const auto end = [&] {
        http.abandon();
        return false;
    };
    http.send({.url = server.url + "ends", .afterCommit = true, .leavesIf = end}, owner, hear("ends"));
    http.send({.url = server.url + "after", .afterCommit = true}, owner, hear("after"));
    http.onSaveCommitted(true);
    http.update(0);
    // Still the 10 from before: neither "ends" nor "after" gets a callback, not even one that
    // tells of a failure.
    EXPECT_EQ(heard.size(), 10u);
    EXPECT_FALSE(http.holdsRequests());
}

// Covers a request queued before the end, one held for a commit, and one sent afterwards; the
// commit, the wait and the update then each have a chance to wake them.
TEST_F(HttpClientTest, AnAbandonedClientSendsAndCompletesNothing) {
    http.send({.url = server.url + "queued"}, owner, [](const HttpReply&) { ADD_FAILURE(); });
    http.send({.url = server.url + "held", .afterCommit = true}, owner, [](const HttpReply&) { ADD_FAILURE(); });
    http.abandon();
    http.send({.url = server.url + "later"}, owner, [](const HttpReply&) { ADD_FAILURE(); });
    http.onSaveCommitted(true);
    EXPECT_TRUE(http.waitUntilIdle(20));
    http.update(1);
    // Set up last on purpose: a connection made at any point above would be waiting in the queue
    // and be taken now.
    server.answerOnce("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
    EXPECT_EQ(server.received.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
}

}  // namespace
}  // namespace qm
