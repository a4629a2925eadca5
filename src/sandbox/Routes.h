#pragma once

#include <string>
#include <vector>

#include "sandbox/Call.h"

namespace qm::sandbox {

/// Finds the request's handler, checks its session if it needs one, and runs it as one transaction.
Response route(Call& call);

/// Every call of the two servers, as "POST /qv/auth/test".
std::vector<std::string> listCalls();

}  // namespace qm::sandbox
