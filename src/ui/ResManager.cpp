#include "ui/ResManager.h"

#include <array>

#include "base/Log.h"
#include "data/Defs.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/io/FileUtils.h"
#include "engine/layout/LayoutCache.h"
#include "ui/AudioManager.h"
#include "ui/UIManager.h"

namespace qm {
namespace {

std::string listFileOf(const std::string& prefix, int number) { return prefix + std::to_string(number) + ".plist"; }

/// Each is built and drawn on the frame of its word, too late to decode or upload its sheet, or to read its layout.
constexpr std::array kPraises{"FloatWellDoneNode", "FloatGreatNode", "FloatAmazingNode", "FloatUnbelievableNode",
                              "FloatExcellentNode"};

}  // namespace

template <class Visit>
void ResManager::forEachSheet(const std::string& prefix, Visit visit) const {
    for (int number = 1; !prefix.empty(); ++number) {
        const std::string sheet = listFileOf(prefix, number);
        if (!_tResNameRef.contains(sheet) && !FileUtils::getInstance().isFileExist(sheet)) return;
        visit(sheet);
    }
}

void ResManager::addFramesAndTextures(const std::string& prefix) {
    forEachSheet(prefix, [this](const std::string& sheet) {
        ++_tResNameRef[sheet];
        SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet);
    });
}

void ResManager::removeFramesAndTextures(const std::string& prefix) {
    for (int number = 1;; ++number) {
        const auto held = _tResNameRef.find(listFileOf(prefix, number));
        if (held == _tResNameRef.end()) return;
        if (--held->second > 0) continue;
        SpriteFrameCache::getInstance().removeSpriteFramesFromFile(held->first);
        _tResNameRef.erase(held);
    }
}

void ResManager::prefetch(const std::string& prefix) {
    forEachSheet(prefix, [](const std::string& sheet) { SpriteFrameCache::getInstance().prefetch(sheet); });
}

std::vector<std::string> ResManager::levelFamilies() {
    std::vector<std::string> families{"Theme" + std::to_string(GameThemeType) + "Res", "TranslateLayerViewRes",
                                      "DesktopLayerViewRes", "DesktopUILayerViewRes", "AnswerNodeViewRes"};
    for (const std::string praise : kPraises) families.push_back(praise + "ViewRes");
    return families;
}

void ResManager::preLoadCache() {
    AudioManager::getInstance().preLoadAllSoundFiles();
    UIManager::getInstance().initCacheDialogs();
    for (const std::string& family : levelFamilies()) addFramesAndTextures(family);
    // The home screen, which comes next, draws from the common sheets, and the first level from these.
    prefetch("CommonRes");
    prefetchLevelSheets();
}

void ResManager::readLevelLayoutAhead() {
    // Those that take longest to read, of the HUD, the found word, the result, its reward and the praises.
    static const std::vector<std::string> layouts = [] {
        std::vector<std::string> files{"DesktopUILayerView.csb", "HudUnlockEffect.csb", "AnswerLetterEffect.csb",
                                       "GameWinDialogView.csb",  "BrillianceNode.csb",  "ResultCheer.csb",
                                       "ResultConfetti.csb",     "ActionDiamond.csb",   "MoneyDialogView.csb"};
        for (const std::string praise : kPraises) files.push_back(praise + "View.csb");
        return files;
    }();
    if (_nLayoutsReadAhead == layouts.size()) return;
    std::string error;
    if (LayoutCache::getInstance().read(layouts[_nLayoutsReadAhead++], error).isNil()) reportFault("{}", error);
}

void ResManager::prefetchLevelSheets() {
    for (const std::string& family : levelFamilies()) prefetch(family);
    // And the result's, which ends every level and waits in the reserve: making its texture costs the driver a few
    // milliseconds of filling fresh memory, which the loading screen's frames have and the first level's do not.
    prefetch("GameWinDialogViewRes");
}

SheetHold::SheetHold(std::string prefix) : _strPrefix(std::move(prefix)) {
    ResManager::getInstance().addFramesAndTextures(_strPrefix);
}

SheetHold::~SheetHold() {
    if (ResManager::exists()) ResManager::getInstance().removeFramesAndTextures(_strPrefix);
}

}  // namespace qm
