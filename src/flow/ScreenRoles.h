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

/// A screen of a level that follows a change of theme: the board, the HUD.
class Themed {
public:
    virtual void refreshTheme() = 0;

protected:
    ~Themed() = default;
};

/// The board, when a level turns special.
class SpecialLetterHolder {
public:
    virtual void setSpecialLetter() = 0;

protected:
    ~SpecialLetterHolder() = default;
};

/// The drone's controller, which hears of each rejected word.
class WrongWordCounter {
public:
    virtual void addError() = 0;

protected:
    ~WrongWordCounter() = default;
};

/// The dialog "ExtraWordsDialog", whose claim the video note settles.
class ExtraWordsJar {
public:
    /// The coins of the present rung; 0 after the last.
    virtual int getPrizeCoins() const = 0;
    /// Moves on one rung and saves, without paying.
    virtual void refreshData() = 0;
    virtual void refreshView() = 0;
    /// Pays the plain prize after a moment, and moves on.
    virtual void playGoldFlayAni() = 0;

protected:
    ~ExtraWordsJar() = default;
};

}  // namespace qm
