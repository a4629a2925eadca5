/*
 * Issues login sessions as random tokens carried in a cookie, and maps a cookie back to its
 * account. The sessions table holds the digest of a token and not the token itself, so a lookup
 * hashes what the cookie presents and searches for that. A login either keeps the session that its
 * cookies already name or opens another, and both ways end in the same Set-Cookie value.
 */
#include "sandbox/Sessions.h"

#include <fmt/format.h>
#include <sodium.h>

#include <array>

namespace qm::sandbox {
namespace {

constexpr std::string_view kCookiePrefix = "session=";
constexpr int kSessionsPerAccount = 16;

using Bytes = std::array<unsigned char, crypto_generichash_BYTES>;

std::string toHex(const Bytes& bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

// Cuts at either a semicolon or a space, so "a=1; session=ab" yields "a=1", then an empty piece,
// then the session. The last piece has no separator behind it, hence the std::min. The result
// points into `cookies` and lives no longer than that text.
std::string_view sessionToken(std::string_view cookies) {
    while (!cookies.empty()) {
        const std::string_view pair = cookies.substr(0, cookies.find_first_of("; "));
        if (pair.starts_with(kCookiePrefix)) return pair.substr(kCookiePrefix.size());
        cookies.remove_prefix(std::min(cookies.size(), pair.size() + 1));
    }
    return {};
}

std::string setCookieOf(std::string_view token) { return fmt::format("{}{}; HttpOnly; Path=/", kCookiePrefix, token); }

}  // namespace

std::string digestOf(std::string_view secret) {
    Bytes digest;
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(secret.data()),
                       secret.size(), nullptr, 0);
    return toHex(digest);
}

std::string openSession(Database& db, std::int64_t userId) {
    Bytes random;
    randombytes_buf(random.data(), random.size());
    const std::string token = toHex(random);
    db.change("INSERT INTO sessions (digest, account) VALUES (?, ?)", {digestOf(token), userId});
    // Runs after the insert, so the new session counts among the 16 kept: a 17th pushes out the
    // one with the lowest id. SQLite takes an OFFSET only behind a LIMIT, and -1 means no limit.
    db.change(
        "DELETE FROM sessions WHERE id IN (SELECT id FROM sessions WHERE account = ? ORDER BY id DESC LIMIT -1 OFFSET "
        "?)",
        {userId, kSessionsPerAccount});
    return setCookieOf(token);
}

std::string keepOrOpenSession(Database& db, std::int64_t userId, std::string_view cookies) {
    if (findSessionUser(db, cookies) == userId) return setCookieOf(sessionToken(cookies));
    return openSession(db, userId);
}

std::int64_t findSessionUser(Database& db, std::string_view cookies) {
    const std::string_view token = sessionToken(cookies);
    if (token.empty()) return 0;
    return db.row("SELECT account FROM sessions WHERE digest = ?", {digestOf(token)})["account"].asInt64();
}

}  // namespace qm::sandbox
