/*
 * Answers the account requests of the sandbox backend: login, game data, balance reports,
 * leaderboard and configuration. A login checks the body, finds or creates the account by the
 * digest of its device or Facebook id, and replies with the account's figures and a session
 * cookie. The other handlers that touch one account take it from the call's userId. A balance
 * report is either written to the account at once or parked in late_reports, from which
 * applyLateReports later moves it.
 */
#include "sandbox/Accounts.h"

#include "base/Json.h"
#include "sandbox/Pictures.h"
#include "sandbox/Sessions.h"
#include "sandbox/Withdrawals.h"

namespace qm::sandbox {
namespace {

// Used only while the table is empty; after that an id is one more than the largest.
constexpr int kFirstUserId = 10001;
constexpr int kLeaderboardRows = 50;
constexpr std::size_t kLongestLoginText = 1024;

enum Platform { kDevice = 0, kFacebook = 1 };

// Absent texts pass, since just openid and platform are required. A text that is present must be a
// string of at most 1024 bytes.
bool isLoginBody(const Value& body) {
    const auto isShortText = [](const Value& value) {
        return value.isNil() || (value.isText() && value.asText().size() <= kLongestLoginText);
    };
    const auto texts = {"openid", "device_id", "country", "pl_name", "pl_avatar_url"};
    return !body["openid"].asText().empty() && (body["platform"] == kDevice || body["platform"] == kFacebook) &&
           std::ranges::all_of(texts, [&](const char* key) { return isShortText(body[key]); });
}

// A nil device is stored as NULL. The column is unique, but SQLite lets many rows hold NULL there,
// so any number of accounts can be without a device.
Value createAccount(Call& call, const Value& body, const Value& device) {
    return call.db.row(
        "INSERT INTO accounts (id, device, country, create_time) "
        "VALUES (coalesce((SELECT max(id) + 1 FROM accounts), ?), ?, ?, ?) RETURNING id",
        {kFirstUserId, device, body["country"].asText(), call.nowMillis})["id"];
}

Value deviceAccount(Call& call, const Value& body) {
    const std::string device = digestOf(body["openid"].asText());
    const Value id = call.db.row("SELECT id FROM accounts WHERE device = ?", {device})["id"];
    return id.isNil() ? createAccount(call, body, device) : id;
}

// The order of the lookups decides who gets which account. An account that already has this
// Facebook id wins; next comes the device's account, provided no Facebook id is tied to it; last,
// a new one. If F1 has joined the account of device D, a login as F2 on D finds neither and gets
// its own account.
Value facebookAccount(Call& call, const Value& body) {
    const std::string facebook = digestOf(body["openid"].asText());
    Value id = call.db.row("SELECT id FROM accounts WHERE facebook = ?", {facebook})["id"];
    if (id.isNil()) {
        id = call.db.row("SELECT id FROM accounts WHERE device = ? AND facebook IS NULL",
                         {digestOf(body["device_id"].asText())})["id"];
    }
    // Made without the device, whose digest may already stand in another account's unique column.
    // A later device login therefore does not find this account.
    if (id.isNil()) id = createAccount(call, body, {});
    // Runs for a known account too, so the name and picture follow the latest login.
    call.db.change(
        "UPDATE accounts SET facebook = ?, name = ?, picture = ? WHERE id = ?",
        {facebook, body["pl_name"].asText(), pictureToKeep(body["pl_avatar_url"].asText(), call.baseUrl), id});
    return id;
}

}  // namespace

Response login(Call& call) {
    const Value body = call.object();
    if (!isLoginBody(body)) return refusal(kBadRequest, "a login needs an openid and a platform");
    const Value id = body["platform"] == kFacebook ? facebookAccount(call, body) : deviceAccount(call, body);

    Table user = call.db.row("SELECT id AS user_id, coin, money, country, create_time FROM accounts WHERE id = ?", {id})
                     .asTable();
    // By the backend's own clock, as its orders are stamped.
    const std::int64_t loginTime = call.nowMillis + (orderClock(call.config, call.now()) - call.now()) * 1000;
    // The clocks' difference is in seconds and is added in milliseconds, which keeps the fraction
    // of nowMillis: an order clock 30 seconds ahead adds 30,000.
    user.set("login_time", loginTime).set("ratio", call.config["account"]["ratio"]);
    Response response = success({{"data", user}});
    response.cookie = keepOrOpenSession(call.db, id.asInt64(), call.request.cookies);
    return response;
}

// An account that has uploaded nothing has NULL here, which yields no JSON to parse and so gives
// nil.
Value loadGameData(Database& db, std::int64_t userId) {
    const Value account = db.row("SELECT game_data FROM accounts WHERE id = ?", {userId});
    return parseJson(account["game_data"].asText()).value_or(Value());
}

Response getGameData(Call& call) { return success({{"data", loadGameData(call.db, call.userId).asTable()}}); }

// The parse is just a check. The body is stored as it came and replaces the earlier record whole;
// nothing is merged.
Response putGameData(Call& call) {
    if (call.object().isNil()) return refusal(kBadRequest, "the game data must be a JSON object");
    call.db.change("UPDATE accounts SET game_data = ? WHERE id = ?", {call.request.body, call.userId});
    return success();
}

Response putBalances(Call& call) {
    const Value body = call.object();
    if (!isAmount(body["coin"]) || !isAmount(body["money"])) return refusal(kBadRequest, "coin and money are needed");
    // Answered now, applied later: a backend whose writes queue up, and may land after a newer report's.
    if (const std::int64_t delay = call.config["account"]["reportApplyDelay"].asInt64(); delay > 0) {
        // With a delay of 10, a report at second 100 falls due at 110. If the delay is then set to
        // 0 and another report is applied at 105, the older one still overwrites it once it is
        // due.
        call.db.change("INSERT INTO late_reports (account, coin, money, apply_ts) VALUES (?, ?, ?, ?)",
                       {call.userId, body["coin"], body["money"], call.now() + delay});
    } else {
        call.db.change("UPDATE accounts SET coin = ?, money = ? WHERE id = ?",
                       {body["coin"], body["money"], call.userId});
    }
    return success();
}

// Reports due in the same second go in order of arrival, by id, so the last one sent wins. The
// delete uses the same `now` as the query, so it removes the reports just applied and leaves later
// ones waiting.
void applyLateReports(Database& db, std::int64_t now) {
    const Table due =
        db.rows("SELECT account, coin, money FROM late_reports WHERE apply_ts <= ? ORDER BY apply_ts, id", {now});
    for (const Value& report : due.items()) {
        db.change("UPDATE accounts SET coin = ?, money = ? WHERE id = ?",
                  {report["coin"], report["money"], report["account"]});
    }
    db.change("DELETE FROM late_reports WHERE apply_ts <= ?", {now});
}

Response getLeaderboard(Call& call) {
    // Equal balances are ordered by id, which keeps the rows, and the cut at 50, the same from
    // call to call.
    const Table accounts = call.db.rows("SELECT id, name, money, picture FROM accounts ORDER BY money DESC, id LIMIT ?",
                                        {kLeaderboardRows});
    Table rows = Table::list();
    for (const Value& account : accounts.items()) {
        rows.append(Table{{"user_id", account["id"]},
                          {"name", account["name"]},
                          {"value", account["money"]},
                          {"avatar_url", pictureUrl(account["id"], account["picture"].asText(), call.baseUrl)}});
    }
    return success({{"data", rows}});
}

Response getRemoteConfig(Call& call) {
    // Sent without the `code` member that success adds.
    return jsonResponse(Table{{"organic", call.config["organic"]}, {"non-organic", call.config["non-organic"]}});
}

Response getBlockState(Call& call) { return jsonResponse(Table{{"ret", call.config["account"]["blocked"]}}); }

}  // namespace qm::sandbox
