/*
 * Round-trips JSON through the protobuf encoder and decoder, and checks that values the message
 * types cannot hold are refused. Every test starts with both descriptor files registered by the
 * fixture. Refusals come back as empty results, while a descriptor file that fails to register
 * shows up as a recorded fault. The last test reads HTTP bodies through the same message types.
 */
#include <gtest/gtest.h>

#include "base/Files.h"
#include "base/Json.h"
#include "engine/io/FileUtils.h"
#include "engine/io/HttpMessage.h"
#include "engine/io/Protobuf.h"
#include "support/Faults.h"

namespace qm {
namespace {

class ProtobufTest : public testing::Test {
protected:
    ProtobufTest() {
        protobuf.registerFile("Game.pb");
        protobuf.registerFile("GameLog.pb");
    }

    FileUtils files{resourceFolder(), "/"};
    Protobuf protobuf;
};

TEST_F(ProtobufTest, MessagesComeBackWithExactlyTheFieldsThatWereSet) {
    const std::pair<const char*, const char*> cases[] = {
        {"quillmere.Result", R"({"code":0,"serverTime":4102444800,"info":{"fid":"","data":{"_nCoin":-3}}})"},
        {"quillmere.LogRequest", R"({"data":["Start,é,","","Hint"]})"},
        {"quillmere.LogRequest", "{}"},
    };
    for (const auto& [name, json] : cases) {
        const auto bytes = protobuf.encode(name, *parseJson(json));
        ASSERT_TRUE(bytes) << json;
        EXPECT_EQ(protobuf.decode(name, *bytes), parseJson(json)) << json;
    }
    // Pins the wire bytes themselves: 0x08 is field 1 as a varint, and 200 splits into 0xC8 (its
    // low seven bits, 72, plus the continuation bit) and 0x01.
    EXPECT_EQ(protobuf.encode("quillmere.Result", Table{{"code", 200}}), "\x08\xC8\x01");
}

TEST_F(ProtobufTest, WhatDoesNotFitIsRefused) {
    for (const char* json : {R"({"nope":1})", R"({"code":"200"})", R"({"code":2147483648})", R"({"serverTime":1e300})",
                             R"({"info":3})", R"({"info":{"fid":7}})", "5"}) {
        EXPECT_FALSE(protobuf.encode("quillmere.Result", *parseJson(json))) << json;
    }
    EXPECT_FALSE(protobuf.encode("quillmere.LogRequest", Table{{"data", "not a list"}}));
    EXPECT_FALSE(protobuf.encode("Unknown", Table{}));
    EXPECT_FALSE(protobuf.decode("Unknown", ""));
    // 0x1A opens field 3 with a length, 0x7F promises 127 bytes, and only ten follow.
    EXPECT_FALSE(protobuf.decode("quillmere.Result", "\x1A\x7F cut short"));
    EXPECT_FALSE(protobuf.registerDescriptors("no descriptors"));

    ExpectedFaults faults;
    protobuf.registerFile("Game.pb");
    protobuf.registerFile("Missing.pb");
    // One fault for both calls: registering Game.pb a second time must stay silent.
    EXPECT_EQ(faults.lines.size(), 1u);
}

TEST_F(ProtobufTest, AnExchangeShowsItsBodiesDecoded) {
    HttpExchange exchange{{.body = "\x08\x07", .bodyMessage = "quillmere.GameInfo"}, {.body = R"({"ret":1})"}};
    EXPECT_EQ(exchange.decodedRequest()["uid"], 7);
    EXPECT_EQ(exchange.decodedReply()["ret"], 1);

    // Without a body the request decodes to nil, and a reply that is no JSON is handed back as its
    // raw text.
    exchange = {{}, {.body = "<html>"}};
    EXPECT_TRUE(exchange.decodedRequest().isNil());
    EXPECT_EQ(exchange.decodedReply(), "<html>");
}

}  // namespace
}  // namespace qm
