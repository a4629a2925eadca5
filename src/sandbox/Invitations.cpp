/*
 * Records who invited whom, how far the invited friend has come with a task, and which rewards the
 * inviter has been granted. The friend's calls create the row and fill in its progress; the
 * inviter's calls list the rows and fill in the two reward columns, where NULL means not granted
 * yet. The handlers write first and refuse afterwards where they must, relying on the router to
 * undo the changes of a call that is not answered with kOk.
 */
#include "sandbox/Invitations.h"

#include "sandbox/Pictures.h"

namespace qm::sandbox {
namespace {

Table describeInvitation(const Value& row, const std::string& baseUrl) {
    Table record{{"id", row["id"]},
                 {"invitee_id", row["invitee"]},
                 {"invitee_avatar_url", pictureUrl(row["invitee"], row["picture"].asText(), baseUrl)},
                 {"inviter_coin", row["reward"].isNil() ? 0 : 1},
                 {"inviter_reward_extra", row["extra_reward"].isNil() ? 0 : 1}};
    // The goal is set together with the progress, so an invitation without a goal has had no
    // report and shows no task.
    if (!row["goal"].isNil()) {
        record.set("invitee_task_extra", Table{{"max", row["goal"]}, {"progress", row["progress"]}});
    }
    return record;
}

/// Runs `grant` with the money, the invitation and the inviter, for each member of the body.
Response grantEach(Call& call, const char* grant) {
    const Table claims = call.object().asTable();
    if (claims.empty()) return refusal(kBadRequest, "no invitation is named");
    for (const auto& [id, money] : claims) {
        if (!isAmount(money)) return refusal(kBadRequest, "a reward must be an amount");
        // The WHERE clause of the grant decides whether the reward is due, so any count but 1
        // means refusal. If invitation 7 is granted and 9 is not due, the refusal also undoes 7.
        if (call.db.change(grant, {money, id.text(), call.userId}) != 1) {
            return refusal(kConflict, "that reward is not due");
        }
    }
    return success();
}

}  // namespace

Response acceptInvitation(Call& call) {
    const Value code = call.object()["invite_code"];
    if (!code.isText() && !code.isNumber()) return refusal(kBadRequest, "an invite_code is needed");
    // The id is taken from the row, not from the body: the code may come as text such as "3", and
    // the result is compared with a stored inviter below.
    const Value inviter = call.db.row("SELECT id FROM accounts WHERE id = ? AND id <> ?", {code, call.userId})["id"];
    if (inviter.isNil()) return refusal(kNotFound, "no other player has that code");

    // The game reports its code at every start, so the same invitation again is no error.
    call.db.change("INSERT OR IGNORE INTO invitations (inviter, invitee) VALUES (?, ?)", {inviter, call.userId});
    // Read back because the insert may have been ignored. A player already invited by 3 who sends
    // 3 again succeeds; one who sends 4 gets the conflict.
    const Value invitation = call.db.row("SELECT inviter FROM invitations WHERE invitee = ?", {call.userId});
    return invitation["inviter"] == inviter ? success() : refusal(kConflict, "invited by someone else already");
}

Response putMissionProgress(Call& call) {
    const Value body = call.object();
    if (!isAmount(body["progress"]) || !isAmount(body["max"])) {
        return refusal(kBadRequest, "progress and max are needed");
    }
    // Progress never falls: a stored 4 stays when 2 is reported, while the goal is overwritten.
    // SQLite counts a matched row even if its values stay the same, so a repeated report still
    // gives 1.
    const int changed =
        call.db.change("UPDATE invitations SET progress = max(coalesce(progress, 0), ?), goal = ? WHERE invitee = ?",
                       {body["progress"], body["max"], call.userId});
    return changed == 1 ? success() : refusal(kNotFound, "this player was not invited");
}

Response getInvitations(Call& call) {
    const Table rows = call.db.rows(
        "SELECT invitations.*, picture FROM invitations JOIN accounts ON accounts.id = invitee "
        "WHERE inviter = ? ORDER BY invitations.id",
        {call.userId});
    Table records = Table::list();
    for (const Value& row : rows.items()) records.append(describeInvitation(row, call.baseUrl));

    // An aggregate without GROUP BY yields a row even for a player with no invitations. total()
    // gives 0 where sum() would give NULL, which would make the whole addition NULL.
    Table reply = call.db
                      .row(
                          "SELECT count(reward) AS re_count, total(reward) + total(extra_reward) AS inviter_money "
                          "FROM invitations WHERE inviter = ?",
                          {call.userId})
                      .asTable();
    return success(reply.set("data", records));
}

Response claimRewards(Call& call) {
    return grantEach(call, "UPDATE invitations SET reward = ? WHERE id = ? AND inviter = ? AND reward IS NULL");
}

Response claimExtraRewards(Call& call) {
    // A goal that is still NULL makes the comparisons NULL, so nothing is due. Progress 3 of 5 is
    // not due either; 5 of 5 is.
    return grantEach(call,
                     "UPDATE invitations SET extra_reward = ? "
                     "WHERE id = ? AND inviter = ? AND extra_reward IS NULL AND goal > 0 AND progress >= goal");
}

}  // namespace qm::sandbox
