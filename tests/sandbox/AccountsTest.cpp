/*
 * Runs the sandbox backend and calls it over HTTP as the game does, checking its accounts,
 * sessions, refusals, leaderboard, pages and database file. A test logs in first and passes the
 * `User` it gets to later calls, whose cookie names the account they act on. Accounts, records and
 * sessions live in `sandbox.db` in the test's folder, so they are still there after `restart`.
 * Time comes from the test's `clock`, which lets login times be compared exactly.
 */
#include <filesystem>

#include "sandbox/SandboxTest.h"

namespace qm {
namespace {

using testing::HasSubstr;
using testing::Not;

// One path for both ways: PUT stores the account's game record, POST reads it back.
constexpr char kData[] = "/qv/client/data/test";
constexpr char kBalances[] = "/qv/user/info/test";
constexpr char kRanks[] = "/qv/totalmoney/rank/list/test";

TEST_F(SandboxTest, AccountsAreKeptApartAndOutliveARestart) {
    // The id holds SQL's own marks and must be kept as plain text: the later login with it has to
    // find this same account, and bob's must still be there.
    const User ann = login("ann'); DROP TABLE accounts; --");
    const User bob = login("bob");
    EXPECT_EQ(call(ann, "PUT", kData, R"({"overLevelCount":7,"word":"été"})").status, 200);
    EXPECT_EQ(call(ann, "PUT", kBalances, R"({"coin":640,"money":1.25})").status, 200);

    // Sets the two times apart: after the second login `create_time` is still `kStartTime`, while
    // `login_time` is 60 seconds later, both in milliseconds.
    clock.advance(60);
    restart();
    // The cookie is from before the restart, so this shows that sessions outlive it as well as
    // records.
    EXPECT_EQ(toJson(call(ann, "POST", kData).json()["data"]), R"({"overLevelCount":7,"word":"été"})");
    // An account that has stored no record reads as an empty table, not as null.
    EXPECT_EQ(toJson(call(bob, "POST", kData).json()["data"]), "{}");

    const User again = login("ann'); DROP TABLE accounts; --");
    EXPECT_NE(again.cookie, ann.cookie);
    EXPECT_EQ(again.record, Value(Table{{"user_id", ann.id()},
                                        {"coin", 640},
                                        {"money", 1.25},
                                        {"country", "US"},
                                        {"ratio", 1},
                                        {"create_time", kStartTime * 1000},
                                        {"login_time", (kStartTime + 60) * 1000}}));
    // Two ids after three logins: the second login as ann added no account.
    EXPECT_EQ(sandbox->userIds(), (std::vector{ann.id(), bob.id()}));
}

TEST_F(SandboxTest, ALoginUnderASessionOfItsOwnAccountKeepsItSoThatReadsLeaveTheOtherDevicesSessionsAlone) {
    const Table body{{"openid", "ann"}, {"device_id", "ann"}, {"country", "US"}, {"platform", 0}};
    const User phone = loginWith(body);
    const User tablet = loginWith(body);
    const User bob = login("bob");
    // Each login goes out under the phone's own session and must be answered with that same
    // session. Twenty in a row show that repeated reads do not cost the tablet its session, which
    // the call after the loop still uses.
    for (int read = 0; read < 20; ++read) {
        const HttpReply reply = call(phone, "POST", "/qv/auth/test", toJson(body));
        ASSERT_EQ(reply.status, 200);
        EXPECT_THAT(headerValue(reply.headers, "Set-Cookie"), HasSubstr(phone.cookie));
    }
    EXPECT_EQ(call(tablet, "POST", kData).status, 200);
    // Bob's session belongs to another account, so a login as ann under it must be given a
    // different one; otherwise bob's cookie would come to stand for ann.
    const HttpReply underAnother = call(bob, "POST", "/qv/auth/test", toJson(body));
    EXPECT_THAT(headerValue(underAnother.headers, "Set-Cookie"), Not(HasSubstr(bob.cookie)));
}

TEST_F(SandboxTest, EveryAccountCallNeedsASessionUnderEitherHeaderName) {
    const User ann = login("ann");
    // The session is also read from a `Set-Cookie` request header, and is found behind another
    // cookie.
    EXPECT_EQ(fetch({"POST", sandbox->url() + kData, {{"Set-Cookie", "other=1;" + ann.cookie}}}).status, 200);

    const std::pair<const char*, const char*> calls[] = {{"POST", kData},
                                                         {"PUT", kData},
                                                         {"PUT", kBalances},
                                                         {"POST", kRanks},
                                                         {"POST", "/qv/invitee/reward/test"},
                                                         {"POST", "/qv/inviter/reward2/test"},
                                                         {"POST", "/qv/inviter/reward2/extra/test"},
                                                         {"PUT", "/qv/inviter/reward2/money/test"},
                                                         {"PUT", "/qv/inviter/reward/money/test"},
                                                         {"POST", "/qv/withdraw/cash/test"},
                                                         {"PUT", "/qv/withdraw/cash/test"}};
    for (const auto& [method, path] : calls) {
        for (const char* cookie : {"", "session=10001;", "session=' OR 1=1"}) {
            // The body `{}` is itself refused with 400 on some of these paths when the session is
            // good, as on the invitee reward, so 401 shows that the session is checked before the
            // body.
            EXPECT_EQ(call({cookie}, method, path, "{}").status, 401) << method << path << cookie;
        }
    }
}

TEST_F(SandboxTest, BadRequestsAreRefusedAndChangeNothing) {
    const User ann = login("ann");
    // The statuses tell the refusals apart: 400 for a body that does not read or lacks what the
    // call needs, 413 for one that is too long, 405 for a known path under the wrong method and
    // 404 for an unknown path. Balances must be numbers, not texts, and not below 0.
    const std::tuple<const char*, const char*, std::string, int> cases[] = {
        {"POST", "/qv/auth/test", "", 400},
        {"POST", "/qv/auth/test", R"({"openid":"","platform":0})", 400},
        {"POST", "/qv/auth/test", R"({"openid":"x","platform":9})", 400},
        {"PUT", kData, "[1]", 400},
        {"PUT", kData, "{", 400},
        {"PUT", kData, fmt::format(R"({{"a":"{}"}})", std::string(300'000, 'x')), 413},
        {"PUT", kBalances, R"({"coin":"9","money":1})", 400},
        {"PUT", kBalances, R"({"coin":9,"money":-1})", 400},
        {"POST", "/qv/invitee/reward/test", "{}", 400},
        {"POST", "/qv/inviter/reward2/extra/test", R"({"progress":1})", 400},
        {"PUT", "/qv/inviter/reward/money/test", "{}", 400},
        {"POST", "/qv/withdraw/cash/test", "nonsense", 400},
        {"POST", "/tessel/android/game/sync", "\xFF\xFF", 400},
        {"POST", "/tessel/ios/game/log", "", 400},
        {"POST", "/ad/tesselAnd", "\xFF", 400},
        {"GET", kBalances, "", 405},
        {"GET", "/../sandbox.db", "", 404},
    };
    for (const auto& [method, path, body, status] : cases) {
        // The body is cut to 40 characters in the message, since one of them runs past 300,000.
        EXPECT_EQ(call(ann, method, path, body).status, status) << method << path << body.substr(0, 40);
    }
    // Still ann alone: the refused logins, such as the one for "x", made no account.
    EXPECT_EQ(sandbox->userIds().size(), 1u);
    // Nil means that no record was ever stored, which a POST would show as an empty table.
    EXPECT_TRUE(sandbox->userGameData(ann.id()).isNil());
    // The row with 9 coins and -1 money is refused as a whole: its coins, good by themselves, are
    // not kept.
    EXPECT_EQ(login("ann").record["coin"], 0);
}

TEST_F(SandboxTest, AFacebookIdJoinsItsDevicesAccountAndFindsItFromAnotherDevice) {
    const auto facebook = [&](const char* id, const char* device) {
        return loginWith({{"openid", id}, {"device_id", device}, {"platform", 1}}).id();
    };
    const User ann = login("phone");
    // The first Facebook login on a device takes over that device's account, so progress made
    // before it is kept.
    EXPECT_EQ(facebook("fb1", "phone"), ann.id());
    EXPECT_EQ(facebook("fb1", "tablet"), ann.id());
    // The phone's account already belongs to "fb1", so a second Facebook id on the same phone gets
    // an account of its own.
    EXPECT_NE(facebook("fb2", "phone"), ann.id());
    // The same text as a device's id names a different account: ids are told apart by platform.
    EXPECT_NE(login("fb1").id(), ann.id());
}

TEST_F(SandboxTest, TheLeaderboardHoldsTheRealAccountsWithPicturesThatSurviveANewPort) {
    const User ann = login("ann");
    const User zoe = loginWith({{"openid", "z"},
                                {"platform", 1},
                                {"pl_name", "Zoë \"\\u0022"},
                                {"pl_avatar_url", sandbox->url() + "/z/picture?type=large"}});
    call(zoe, "PUT", kBalances, R"({"coin":0,"money":3.5})");

    restart();
    const auto rows = call(ann, "POST", kRanks).json()["data"].asTable().items();
    // Zoe comes first with 3.5, ahead of ann, who has no money.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]["name"], "Zoë \"\\u0022");
    EXPECT_EQ(rows[0]["value"], 3.5);
    EXPECT_EQ(rows[1]["user_id"], ann.id());
    // Fetched from the restarted sandbox, so each row's address has to fit where it listens now. A
    // PNG file begins with the byte 0x89 and these three letters.
    for (const Value& row : rows) EXPECT_TRUE(fetch({"GET", row["avatar_url"].asText()}).body.starts_with("\x89PNG"));
}

TEST_F(SandboxTest, TheDatabaseIsOwnerOnlyAndALoginLeavesNoSecretInIt) {
    const User ann = loginWith({{"openid", "secret-id"}, {"token", "secret-token"}, {"platform", 1}});
    // Closes the sandbox first, so that the file is read with nothing still writing to it.
    sandbox.reset();
    const std::string path = folder.path() + "sandbox.db";
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(path).permissions(), perms::owner_read | perms::owner_write);
    // "secret" is in both the id and the token, so one search covers the two. The cookie is
    // searched for by 20 characters from its middle, which would be found even if it were stored
    // without its `session=` name.
    EXPECT_THAT(*getFile(path), AllOf(Not(HasSubstr("secret")), Not(HasSubstr(ann.cookie.substr(10, 20)))));
}

TEST_F(SandboxTest, ADamagedDatabaseIsSetAsideAndAMissingFolderIsReported) {
    sandbox.reset();
    const std::string rubbish(5000, 'x');
    writeFile(folder.path() + "sandbox.db", rubbish);
    // The start succeeds in spite of the rubbish: the old file is moved aside byte for byte, and
    // the login below works on a new one.
    restart();
    EXPECT_THAT(sandbox->startWarning(), HasSubstr("sandbox.db.damaged-1"));
    EXPECT_EQ(getFile(folder.path() + "sandbox.db.damaged-1"), rubbish);
    EXPECT_NE(login("ann").id(), 0);

    std::string error;
    // A folder that does not exist is not made: the start gives nothing back and names the path in
    // `error`.
    EXPECT_FALSE(Sandbox::start({folder.path() + "missing/", resourceFolder()}, clock, error));
    EXPECT_THAT(error, HasSubstr("missing/sandbox.db"));
}

TEST_F(SandboxTest, StartUpChecksFollowTheOperator) {
    // Asks anew at each call, so the later checks see the operator's changes without a restart.
    const auto config = [&] { return call({}, "GET", "/api/quillmere/config?version=1").json(); };
    EXPECT_EQ(config(), parseJson(R"({"organic":{"reward_shield":0},"non-organic":{"reward_shield":1}})"));
    EXPECT_EQ(call({}, "POST", "/is/forbidden/test").json()["ret"], 0);

    sandbox->setConfig("organic", "reward_shield", 1);
    sandbox->setBlocked(true);
    EXPECT_EQ(config()["organic"]["reward_shield"], 1);
    EXPECT_EQ(call({}, "POST", "/is/forbidden/test").json()["ret"], 1);
}

TEST_F(SandboxTest, ServesItsPagesAndTheFilesItIsGiven) {
    for (const char* path : {"/privacy.html", "/terms.html", "/tessel/share.html", "/tessel/evaluate.html",
                             "/ios/tessel/evaluate.html", "/tessel/fbshare/3", "/link/ios"}) {
        EXPECT_THAT(call({}, "GET", path).body, HasSubstr("<h1>")) << path;
    }
    // The length is given because the text holds a zero byte; without it the string would end
    // after "PK".
    const std::string pack("PK\0\3", 4);
    sandbox->serveFile("/tessel/android/theme/theme5.zip", pack);
    EXPECT_EQ(call({}, "GET", "/tessel/android/theme/theme5.zip").body, pack);
    EXPECT_EQ(call({}, "GET", "/tessel/android/theme/theme6.zip").status, 404);
}

}  // namespace
}  // namespace qm
