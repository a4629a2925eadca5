#include "data/Sounds.h"

namespace qm {
namespace {

constexpr int kThemeCount = 16;
constexpr int kWinterTheme = 11;

std::map<int, std::vector<std::string>> listThemeMusic() {
    std::map<int, std::vector<std::string>> themes;
    for (int id = 1; id <= kThemeCount; ++id) themes[id] = {"gaming_theme1_1.mp3"};
    themes[kWinterTheme] = {"gaming_theme11_1.mp3"};
    return themes;
}

}  // namespace

const std::map<int, std::vector<std::string>> tSoundGamingThemes = listThemeMusic();

const std::vector<std::string>& getThemeMusicFiles(int themeId) {
    return tSoundGamingThemes.at(tSoundGamingThemes.contains(themeId) ? themeId : 1);
}

}  // namespace qm
