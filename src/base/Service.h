#pragma once

#include <cassert>

#include "base/Owner.h"

namespace qm {

/// Base of the managers: one at a time, reached from anywhere through getInstance().
///
/// A service is never made on demand. Whoever runs the game (or a test) constructs it with what it depends on and
/// destroys it afterwards, so nothing carries over from one run to the next.
template <class T>
class Service : public Owner {
public:
    static T& getInstance() {
        assert(instance && "this service has not been constructed");
        return static_cast<T&>(*instance);
    }

    static bool exists() { return instance != nullptr; }

protected:
    Service() {
        assert(!instance && "this service exists already");
        instance = this;
    }
    ~Service() { instance = nullptr; }

private:
    static inline Service* instance = nullptr;
};

}  // namespace qm
