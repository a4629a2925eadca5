#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "ui/Dialog.h"

namespace qm {

/// The screens that can be opened by name. Each feature adds its own.
class ScreenTable {
public:
    struct Entry {
        std::function<std::unique_ptr<Screen>(const Args&)> create;
        /// Which list of the registry it usually goes in, for whoever knows only its name.
        bool opensAsDialog;
    };

    template <class T>
    void add(std::string name, bool opensAsDialog = std::derived_from<T, Dialog>) {
        _tEntries[std::move(name)] = {[](const Args& args) { return Node::create<T>(args); }, opensAsDialog};
    }

    const std::map<std::string, Entry, std::less<>>& entries() const { return _tEntries; }

private:
    std::map<std::string, Entry, std::less<>> _tEntries;
};

}  // namespace qm
