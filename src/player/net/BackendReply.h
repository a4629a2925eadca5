#pragma once

#include <string>
#include <string_view>

#include "base/Value.h"
#include "engine/io/HttpMessage.h"

// What the account backend's replies mean. Every reply of the ledger and of the login is read here by the form of its
// kind; where the forms differ, this table is the one place that says so. The invitation book judges an invitation
// list once as it arrives, and `readInvitationList` judges it again wherever a list that was handed on is read.
//
// | form              | taken when                                                                 |
// |-------------------|----------------------------------------------------------------------------|
// | kMoneyRequest     | HTTP 200 with a JSON object whose `code` is 200                            |
// | kReport           | HTTP 200, unless the body is a JSON object with a `code` that is not 200   |
// |                   | ("E500", "fail", 500; a text that spells 200 is 200)                       |
// | kOrderList        | HTTP 200 with a JSON object whose `code` is 200 and whose `data` is a list |
// |                   | or none (missing, null, [] or {}); a null among the orders keeps its       |
// |                   | place, so that it spoils the list                                          |
// | kInvitationList   | HTTP 200 with a JSON object whose `code`, if any, is 200 and whose `data`  |
// |                   | is a list or none (missing, null, [] or {})                                |
// | kLogin            | HTTP 200 with a JSON object whose `data` is an object with a `user_id`     |
// |                   | that reads as an id (idOf) other than ""                                   |
// | kUserGameData     | HTTP 200 with a JSON object whose `data` is an object, [], or a text that  |
// |                   | holds either; or, beside a `code` of 200, missing, null or "": all these   |
// |                   | are a record, which `data()` gives as an object, {} for the empty ones     |
//
// A list, of orders, invitations or the leaderboard's players, may come as an object keyed "0", "1", "2"... (an array
// that lost its order): it is the list of its values by the numbers of their keys (`listOf`). The ids of a list's
// rows (an invitation's `id` and `invitee_id`, a player's `user_id`) are read as texts by `idOf`, as the login's is,
// so that an id of fifteen digits keeps them all; one beyond what a double holds exactly is read as its text already.
//
// A number of a reply, `code` as every other, is read by `numberOf` (base/Strings.h): a JSON number or a text that
// spells one, such as "200" or "50.00", is that number, and anything else counts as missing. A money request whose
// reply is not taken may still have been acted on: only a later list tells (FailureRules.h).
//
// The backend may write a name in Latin-1, so a body is read as UTF-8 where it is valid and each byte that is not as a
// Latin-1 letter (`mendedText`); the JSON reader turns its escapes into UTF-8. The user game data is mended so too: the
// game's own uploads are valid UTF-8, and read as they were sent.

namespace qm {

enum class ReplyForm { kMoneyRequest, kReport, kOrderList, kInvitationList, kLogin, kUserGameData };

/// A reply read by its form.
struct BackendReply {
    /// The form of its kind holds: a request or report accepted, a list or a login readable.
    bool isAccepted = false;
    /// The body as JSON; nil when it is none.
    Value body;

    /// The `data` of the body; nil when it has none.
    const Value& data() const { return body["data"]; }
};

BackendReply readReply(ReplyForm form, const HttpReply& reply);
/// The body as JSON for a reply that no form judges, such as the remote configuration, mended as a form's is.
Value replyJson(const HttpReply& reply);
/// The leaderboard's players of an HTTP 200 reply, as its `data` lists them, their ids read as texts; no list
/// otherwise.
Value leaderboardOf(const HttpReply& reply);
/// A list keyed by position, an object whose keys are all whole numbers in digits, as the list of its values by those
/// numbers; any other value as it is.
Value listOf(const Value& data);
/// UTF-8 where the text is valid UTF-8; each byte that is not becomes the Latin-1 letter of that byte.
std::string mendedText(std::string_view text);
/// Whether the form takes a body that came with HTTP 200 and has been read as JSON already.
bool takesBody(ReplyForm form, const Value& body);

/// The one reading of what the backend's bodies are made of: a JSON object (a table that is not a list).
bool isJsonObject(const Value& body);

}  // namespace qm
