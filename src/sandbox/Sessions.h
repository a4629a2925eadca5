#pragma once

#include "sandbox/Call.h"

namespace qm::sandbox {

/// What is stored in place of a credential.
std::string digestOf(std::string_view secret);

/// Starts a session; gives the value of its Set-Cookie header. An account's oldest sessions lapse.
std::string openSession(Database& db, std::int64_t userId);

/// Whose session the request's cookies name; 0 for nobody's.
std::int64_t findSessionUser(Database& db, std::string_view cookies);

}  // namespace qm::sandbox
