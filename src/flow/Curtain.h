#pragma once

#include <functional>

namespace qm {

/// Closes the curtain over everything, then calls back. It stays closed until it is opened or the session changes.
void closeCurtain(std::function<void()> onClosed);
/// Takes any curtain away and plays the opening of the last one that closed.
void openCurtain();

}  // namespace qm
