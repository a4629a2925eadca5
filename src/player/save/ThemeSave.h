#pragma once

#include <string_view>
#include <vector>

#include "player/save/SavedTypes.h"

namespace qm {

/// The chosen, unlocked and owned themes, which all languages share.
class ThemeSave {
public:
    int _nCurThemeID = 0;  ///< 0: each level shows its own. It need not be in the catalogue (100: the art is missing).
    std::vector<int> _tUnlockedThemeIDs;

    void saveCurThemeID(int curThemeID);
    /// At the first launch only: an advertisement that showed a theme selects the one that ships with the game.
    void saveCurThemeIDFormAdset(std::string_view adset);
    /// Works the list out from the newest level.
    void saveUnlockedThemeIDs();

    void saveHasRandomedTheme();
    YesNo getHasRandomedTheme() const;

    /// The themes bought or given, in the order they were got.
    std::vector<int> getThemesIDsGot() const;
    bool isThemeGot(int themeID) const;
    /// Appends it, also when it is listed already.
    void addThemeGot(int themeID);

protected:
    void loadTheme();
    void refundThemesOnce();
};

}  // namespace qm
