#pragma once

#include "sandbox/Call.h"

namespace qm::sandbox {

/// Finds the request's handler, checks its session if it needs one, and runs it as one transaction.
Response route(Call& call);

}  // namespace qm::sandbox
