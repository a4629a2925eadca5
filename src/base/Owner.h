#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace qm {

/// A callback that does nothing once its owner is gone. Made by Owner::bind.
template <class F>
class Bound {
public:
    Bound(std::shared_ptr<const bool> alive, F function) : _pAlive(std::move(alive)), _func(std::move(function)) {}

    template <class... A>
    requires std::invocable<F&, A...>
    void operator()(A&&... arguments) {
        if (*_pAlive) _func(std::forward<A>(arguments)...);
    }

private:
    std::shared_ptr<const bool> _pAlive;
    F _func;
};

/// Base of whatever others may refer to, or call back, after it is gone: nodes, states, managers.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    ~Owner() { retire(); }

    bool isAlive() const { return *_pAlive; }
    std::shared_ptr<const bool> aliveFlag() const { return _pAlive; }

    /// Wraps a callback that captures this object and is handed to someone who may outlive it.
    template <class F>
    Bound<F> bind(F function) const {
        return {_pAlive, std::move(function)};
    }

protected:
    /// Empties the weak handles and drops the bound callbacks ahead of destruction.
    void retire() { *_pAlive = false; }

private:
    std::shared_ptr<bool> _pAlive = std::make_shared<bool>(true);
};

/// Refers to an Owner without keeping it; empty once that is gone. Test it before use.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : _pObject(object), _pAlive(object ? object->aliveFlag() : nullptr) {}

    T* get() const { return _pAlive && *_pAlive ? _pObject : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* _pObject = nullptr;
    std::shared_ptr<const bool> _pAlive;
};

}  // namespace qm
