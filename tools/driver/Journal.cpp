/*
 * Turns signals from the log and from the game's services into entries of one queue, which `take`
 * empties into a list, oldest first. Entries with plain fields come through `add`, which stamps
 * their kind, while a finished request goes to `keep` directly because it brings a raw body along.
 * Both paths end in `keep`, the one place that holds the queue to its limit.
 */
#include "driver/Journal.h"

#include "app/Game.h"
#include "base/Log.h"
#include "engine/audio/AudioEngine.h"
#include "engine/io/HttpClient.h"
#include "host/DesktopHost.h"
#include "ui/NoticeManager.h"

namespace qm {
namespace {

/// A long run that never reads its journal loses the oldest entries, and not its memory.
constexpr std::size_t kMaxEntries = 20000;

/// Journals get printed and kept, so a login shows that it carried its tokens but not what they are.
Value withoutTokens(const Value& body) {
    // Only a body with one of the two keys is rewritten, and the `has` below keeps an absent key
    // from showing up as hidden.
    if (body["token"].isNil() && body["token_for_business"].isNil()) return body;
    Table shown = body.asTable();
    for (const char* key : {"token", "token_for_business"}) {
        if (shown.has(key)) shown.set(key, "(hidden)");
    }
    return shown;
}

}  // namespace

Journal::Journal() {
    Log::written().connect(*this, [this](LogLevel level, const std::string& line) {
        if (level == LogLevel::kFault) add("fault", {{"text", line}});
    });
}

void Journal::watch(Game& game) {
    game.getHost().called.connect(*this, [this](const std::string& call, const Table& args) {
        add("host", {{"call", call}, {"args", args}});
    });
    HttpClient::getInstance().onFinished.connect(*this, [this](const HttpExchange& exchange) {
        Table fields{
            {"method", exchange.request.method}, {"path", exchange.request.path()}, {"status", exchange.reply.status}};
        // The field appears only when the request was not sent, so a reader must take its absence
        // as sent.
        if (!exchange.reply.wasSent) fields.set("sent", false);
        keep({std::move(fields.set("kind", "http")), exchange.request.body, exchange.request.bodyMessage, true});
    });
    AudioEngine::getInstance().played.connect(*this, [this](const std::string& file) {
        add("sound", {{"file", file}});
    });
    NoticeManager::getInstance().shown.connect(*this, [this](const std::string& text) {
        add("toast", {{"text", text}});
    });
}

void Journal::add(const char* kind, Table entry) { keep({std::move(entry.set("kind", kind))}); }

void Journal::keep(Entry entry) {
    _tEntries.push_back(std::move(entry));
    if (_tEntries.size() > kMaxEntries) _tEntries.pop_front();
}

Table Journal::take() {
    Table entries = Table::list();
    // The exchange leaves the queue empty, so each entry is handed out once and the loop may move
    // from what it holds.
    for (auto& entry : std::exchange(_tEntries, {})) {
        if (entry.hasBody) {
            // Decoding is a method of the exchange, so a fresh one is filled with just the two
            // request parts that were kept.
            HttpExchange exchange;
            exchange.request.body = std::move(entry.body);
            exchange.request.bodyMessage = std::move(entry.bodyMessage);
            entry.fields.set("body", withoutTokens(exchange.decodedRequest()));
        }
        entries.append(Value(std::move(entry.fields)));
    }
    return entries;
}

}  // namespace qm
