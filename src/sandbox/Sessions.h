#pragma once

#include "sandbox/Call.h"

namespace qm::sandbox {

/// What is stored in place of a credential.
std::string digestOf(std::string_view secret);

/// Starts a session; gives the value of its Set-Cookie header. An account's oldest sessions lapse.
std::string openSession(Database& db, std::int64_t userId);

/// The session that the request's cookies name, if it is one of that account's, so that a login that only reads the
/// account's figures leaves the sessions of its other devices alone; otherwise a new one (openSession).
std::string keepOrOpenSession(Database& db, std::int64_t userId, std::string_view cookies);

/// Whose session the request's cookies name; 0 for nobody's.
std::int64_t findSessionUser(Database& db, std::string_view cookies);

}  // namespace qm::sandbox
