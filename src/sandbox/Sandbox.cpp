/*
 * Puts the server, the database, the message codec and the configuration together and lets tests
 * look in and change settings while it runs. Requests arrive on the server's threads and pass
 * through Parts::answer(), which holds one mutex for the whole call; the methods that read or
 * change the guarded state take the same mutex from the caller's thread. Requests are thus handled
 * one at a time and a setting takes effect between two of them, never in the middle of one.
 * start() must have everything ready before it lets the server answer.
 */
#include "sandbox/Sandbox.h"

#include <sodium.h>

#include <limits>
#include <mutex>

#include "base/Clock.h"
#include "base/Files.h"
#include "engine/io/Protobuf.h"
#include "sandbox/Accounts.h"
#include "sandbox/LoopbackServer.h"
#include "sandbox/Routes.h"
#include "sandbox/Withdrawals.h"

namespace qm {

using namespace sandbox;

struct Sandbox::Parts {
    explicit Parts(const Clock& time) : clock(time) {}

    Response answer(const Request& request) {
        // The server calls this from several threads, while the database is for one at a time.
        const std::scoped_lock lock(mutex);
        // Looked up before the routes, so a served file takes precedence over a route or page at
        // the same path.
        if (const auto file = files.find(request.path); file != files.end() && request.method == "GET") {
            return {kOk, "application/octet-stream", file->second};
        }
        Call call{request, *db, config, codec, server.url(), clock.nowMillis()};
        return route(call);
    }

    const Clock& clock;
    std::string warning;

    std::mutex mutex;  ///< Guards the four members below.
    std::unique_ptr<Database> db;
    MessageCodec codec;
    Config config = defaultConfig();
    std::map<std::string, std::string> files;

    LoopbackServer server;  ///< Last, so that it stops before anything it uses goes.
};

std::unique_ptr<Sandbox> Sandbox::start(const Options& options, const Clock& clock, std::string& error) {
    const auto fail = [&error](const std::string& reason) {
        error = "The sandbox cannot start: " + reason;
        return nullptr;
    };
    // Only a negative result is a failure; libsodium returns 1 when it is already initialised, as
    // on a second start in one process.
    if (sodium_init() < 0) return fail("there is no source of random numbers");

    auto parts = std::make_unique<Parts>(clock);
    if (parts->server.url().empty()) return fail("no loopback port is free");
    for (const char* name : {"Game.pb", "GameLog.pb", "Ad.pb", "Gold.pb"}) {
        const std::string path = options.resourceFolder + "pb/" + name;
        if (!parts->codec.registerDescriptors(getFile(path).value_or(""))) return fail(path + " is missing or damaged");
    }
    parts->db = Database::open(options.dataFolder + "sandbox.db", error, parts->warning);
    // The error is passed to fail(), which assigns to it. That works because the new text is
    // complete before the assignment replaces the old.
    if (!parts->db) return fail(error);

    // Comes last because a waiting connection may be answered at once, and answer() uses the
    // database and the codec. The plain pointer stays valid when the parts are moved below, since
    // only their owner changes, not their address.
    parts->server.serve([self = parts.get()](const Request& request) { return self->answer(request); });
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<Sandbox>(new Sandbox(std::move(parts)));
}

Sandbox::Sandbox(std::unique_ptr<Parts> parts) : _pParts(std::move(parts)) {}

// Defined here, where Parts is a complete type, as its unique_ptr needs.
Sandbox::~Sandbox() = default;

// Takes no lock: the address is settled when the server is constructed.
const std::string& Sandbox::url() const { return _pParts->server.url(); }

const std::string& Sandbox::startWarning() const { return _pParts->warning; }

std::vector<std::int64_t> Sandbox::userIds() const {
    const std::scoped_lock lock(_pParts->mutex);
    std::vector<std::int64_t> ids;
    for (const Value& row : _pParts->db->rows("SELECT id FROM accounts ORDER BY id").items()) {
        ids.push_back(row["id"].asInt64());
    }
    return ids;
}

Value Sandbox::userGameData(std::int64_t userId) const {
    const std::scoped_lock lock(_pParts->mutex);
    return loadGameData(*_pParts->db, userId);
}

Value Sandbox::balances(std::int64_t userId) const {
    const std::scoped_lock lock(_pParts->mutex);
    // Without this, a report that has fallen due since the last request would be missing from the
    // balances.
    applyLateReports(*_pParts->db, _pParts->clock.now());
    return _pParts->db->row("SELECT coin, money FROM accounts WHERE id = ?", {userId});
}

std::vector<Value> Sandbox::withdrawals(std::int64_t userId) const {
    const std::scoped_lock lock(_pParts->mutex);
    // The largest possible time stands in for the present, so orders whose storing time is still
    // to come are listed too.
    return listOrders(*_pParts->db, userId, std::numeric_limits<std::int64_t>::max()).items();
}

std::vector<std::string> Sandbox::logRecords() const {
    const std::scoped_lock lock(_pParts->mutex);
    std::vector<std::string> records;
    for (const Value& row : _pParts->db->rows("SELECT record FROM log ORDER BY id").items()) {
        records.push_back(row["record"].asText());
    }
    return records;
}

bool Sandbox::markWithdrawalPaid(std::int64_t userId) {
    const std::scoped_lock lock(_pParts->mutex);
    // Uses the orders' own clock, with its offset, so that a payment's time agrees with that of
    // its order.
    return markPaid(*_pParts->db, userId, orderClock(_pParts->config, _pParts->clock.now()));
}

// This and the setters below leave the locking to setConfig(). The mutex is not recursive, so
// taking it here as well would block forever.
void Sandbox::setOrderClockOffset(std::int64_t seconds) { setConfig("withdrawal", "clockOffset", seconds); }

void Sandbox::setOrderStoringDelay(std::int64_t seconds) { setConfig("withdrawal", "storingDelay", seconds); }

void Sandbox::setReportApplyDelay(std::int64_t seconds) { setConfig("account", "reportApplyDelay", seconds); }

void Sandbox::setBlocked(bool blocked) { setConfig("account", "blocked", blocked ? 1 : 0); }

void Sandbox::setConfig(const std::string& section, const std::string& key, Value value) {
    const std::scoped_lock lock(_pParts->mutex);
    _pParts->config[section].set(key, std::move(value));
}

void Sandbox::serveFile(const std::string& path, std::string content) {
    const std::scoped_lock lock(_pParts->mutex);
    // A second call for the same path replaces the content.
    _pParts->files[path] = std::move(content);
}

}  // namespace qm
