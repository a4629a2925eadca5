/*
 * Checks two calculations that need no running game: the money paid for an invitation, and the
 * recognition of e-mail addresses. Both work through tables of cases, and the first turns a drawn
 * amount into a range that can be compared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "base/Json.h"
#include "flow/cash/Email.h"
#include "flow/cash/InviteMoney.h"

namespace qm {
namespace {

// The draw depends on the time in the terms, so a thousand successive seconds are tried and the
// smallest and largest amounts returned. Rounding to whole cents keeps the comparison exact. The
// terms are a copy, which leaves the caller's case unchanged.
std::pair<long, long> centsDrawn(InviteTerms terms, int part, double balance) {
    std::set<long> cents;
    for (terms.now = 1'800'000'000; terms.now < 1'800'001'000; ++terms.now) {
        cents.insert(std::lround(inviteMoney(terms, part, balance) * 100));
    }
    return {*cents.begin(), *cents.rbegin()};
}

// A ratio of 2 turns 81 to 119 cents into 162 to 238. A configured list with a missing or
// unreadable entry pays nothing, whereas an object in place of the list leaves the usual amount,
// 200.
TEST(InviteMoney, ShrinksWithTheBalanceAndScalesWithTheRatio) {
    const struct {
        InviteTerms terms;
        int part;
        double balance;
        std::pair<long, long> cents;
    } cases[] = {
        {{}, 1, 10, {101, 200}},
        {{}, 2, 10, {200, 200}},
        {{}, 1, 15, {81, 119}},
        {{.ratio = 2}, 1, 45, {162, 238}},
        {{}, 2, 50, {20, 20}},
        {{R"(["3","0.3~0.25"])"}, 1, 41, {26, 29}},
        {{R"(["3"])"}, 2, 0, {0, 0}},
        {{R"(["lots,2"])"}, 1, 0, {0, 0}},
        {{R"({"a":1})"}, 2, 0, {200, 200}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(centsDrawn(c.terms, c.part, c.balance), c.cents) << c.terms.taskConfig << c.balance;
}

// An address inside a longer text, two joined by a comma or one with a trailing dot is found but
// is not an address as a whole. A one-letter ending, no dot after the @, or nothing on one side of
// it fails both checks.
TEST(Email, TellsAnAddressFromATextThatHoldsOne) {
    const struct {
        const char* text;
        bool holdsOne;
        bool isOne;
    } cases[] = {
        {"a@b.fr", true, true},          {"first_last+x@mail.b.online", true, true},
        {"pay a@b.fr now", true, false}, {"a@b.fr,c@d.fr", true, false},
        {"a@b.fr.", true, false},        {"a@bfr", false, false},
        {"a@b.f", false, false},         {"@b.fr", false, false},
        {"a@.fr", false, false},         {"", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(checkEmail(c.text), c.holdsOne) << c.text;
        EXPECT_EQ(isEmailAddress(c.text), c.isOne) << c.text;
    }
}

}  // namespace
}  // namespace qm
