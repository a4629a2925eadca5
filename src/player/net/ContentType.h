#pragma once

#include "engine/io/HttpMessage.h"

namespace qm {

/// Both servers expect this on every request, whatever its body holds.
inline HttpHeader contentTypeHeader() { return {"Content-Type", "application/x-protobuf;charset=utf-8"}; }

}  // namespace qm
