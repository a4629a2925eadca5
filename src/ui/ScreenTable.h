#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "ui/Screen.h"

namespace qm {

/// The screens that can be opened by name. Each feature adds its own.
class ScreenTable {
public:
    using Factory = std::function<std::unique_ptr<Screen>(const Args&)>;

    template <class T>
    void add(std::string name) {
        _tFactories[std::move(name)] = [](const Args& args) { return Node::create<T>(args); };
    }

    const std::map<std::string, Factory, std::less<>>& factories() const { return _tFactories; }

private:
    std::map<std::string, Factory, std::less<>> _tFactories;
};

}  // namespace qm
