#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/Owner.h"

namespace qm {

/// Calls its listeners in the order they connected. A listener goes with its owner.
template <class... A>
class Signal {
public:
    void connect(const Owner& owner, std::function<void(A...)> listener) {
        std::erase_if(_tSlots, [](const auto& slot) { return !slot->isLive(); });
        _tSlots.push_back(std::make_shared<Slot>(Slot{owner.aliveFlag(), std::move(listener)}));
    }

    void disconnect(const Owner& owner) {
        for (const auto& slot : _tSlots) {
            if (slot->alive == owner.aliveFlag()) slot->alive = nullptr;
        }
    }

    bool isConnected(const Owner& owner) const {
        for (const auto& slot : _tSlots) {
            if (slot->alive == owner.aliveFlag()) return true;
        }
        return false;
    }

    /// Listeners may connect and disconnect meanwhile; one that connects is first called by the next emit.
    void emit(A... arguments) const {
        const auto slots = _tSlots;
        for (const auto& slot : slots) {
            if (slot->isLive()) slot->listener(arguments...);
        }
    }

private:
    struct Slot {
        std::shared_ptr<const bool> alive;
        std::function<void(A...)> listener;
        bool isLive() const { return alive && *alive; }
    };
    std::vector<std::shared_ptr<Slot>> _tSlots;
};

}  // namespace qm
