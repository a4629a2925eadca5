#pragma once

#include <string_view>

#include "ui/Screen.h"
#include "ui/UIManager.h"

// Features do not include each other. Where one has to call another's screen, the screen plays one of these roles.

namespace qm {

/// The oldest layer of that name in that role, or null.
template <class Role>
Role* layerAs(std::string_view name) {
    return dynamic_cast<Role*>(UIManager::getInstance().getLayerByName(name));
}

template <class Role>
Role* dialogAs(std::string_view name) {
    return dynamic_cast<Role*>(UIManager::getInstance().getDialogByName(name));
}

/// A screen that the back key leaves by its own way out: the level's HUD, the share screen.
class Leavable {
public:
    virtual void closeFun() = 0;

protected:
    ~Leavable() = default;
};

/// A screen whose start of a level was refused for lack of energy: the home screen, the result screen.
class LevelStarter {
public:
    /// As if its Play or Next had been pressed again.
    virtual void resumeLevelStart() = 0;

protected:
    ~LevelStarter() = default;
};

}  // namespace qm
