#include "app/SessionCreators.h"
#include "base/Log.h"
#include "data/levels/SectionId.h"
#include "flow/GamingManager.h"
#include "flow/SceneManager.h"
#include "host/HelpFunc.h"
#include "player/save/RemainingWords.h"
#include "player/save/SaveManager.h"
#include "player/save/SavedStrings.h"
#include "ui/Effects.h"
#include "ui/ResManager.h"
#include "ui/UIManager.h"

namespace qm {
namespace {

GamingManager& gaming() { return GamingManager::getInstance(); }

SaveManager& save() { return SaveManager::getInstance(); }

Screen* showLayer(const char* name, const Args& args, int zOrder = kZorder::kNormalLayer) {
    return UIManager::getInstance().showLayerByName(name, zOrder, args);
}

void recordLevel(const Args& args) {
    const LevelIDs ids = LevelIDs::fromArgs(args);
    const auto level = ids.findRow();
    if (!level) {
        logWarning("there is no level {} in mode {}", ids.sectionID, static_cast<int>(ids.mode));
        return SceneManager::getInstance().gotoSession(kType::kSession::kMain);
    }
    if (ids.mode == kType::kMode::kNormal && !save()._nHiddenMode)
        save().saveChapterSectionInfos(SectionRef{level->ChapterID, level->ID});
    // Only the chain loads them beforehand, and the answer area would store another level's list as this one's.
    if (ids.mode == kType::kMode::kChallenge) save()._tCurSectionExtraWordsIndexes = getSavedExtraIndexes(*level, 0);
    save().refreshFreeHintsCountAndDate();
}

void loadLevel(const Args& args) {
    gaming().initData(args);
    const auto level = gaming()._pSectionInfo;
    if (!level) return;
    if (gaming()._kMode == kType::kMode::kNormal) {
        save()._nCurChapterID = level->ChapterID;
        save()._nCurSectionID = level->ID;
    }
    save().checkSaveAllUIActivedStateYes();
    host().trackSection(level->ID);
}

/// Each language remembers the last chapter that it announced.
void announceChapter(const SectionRow& level) {
    // A challenge's difficulty is no chapter: it has no levels to count and pays no chapter's reward.
    if (isChallengeSection(level.ID) || !isFirstSectionOfChapter(level.ID)) return;
    const std::string key = "chapter_tips" + save()._strLanguageLibTypeFlag;
    const std::string chapter = std::to_string(level.ChapterID);
    if (getStr(key, "-1") == chapter) return;
    showLayer("ChapterTipsLayer", Table::list({gaming().getChapterLevelCount(level.ChapterID)}),
              kZorder::kNormalDialog);
    setStr(key, chapter);
}

void uncoverLevel(const Args&) {
    announceChapter(*gaming()._pSectionInfo);
    // The curtain that closed over the last screen stays until the build ends, and hides the change.
    if (SceneManager::getInstance().getLastSession() != kType::kSession::kSplash)
        showLayer("TranslateLayer", {{"way", "in"}}, kZorder::kTranslateLayer);
}

void showBoard(const Args& args) { gaming()._pDesktopLayer = showLayer("DesktopLayer", args); }

/// Of a layout built ahead, what one frame of a level change builds: a few tenths of a millisecond.
constexpr int kNodesAFrame = 40;

// The HUD and the drone are built in steps of their own, so that no one frame of a level change builds much of it. The
// HUD's layout, the largest, is built in slices before the screen that shows it, whose first frame renders its glyphs.
bool buildHud(const Args&) { return UIManager::getInstance().buildAheadInSlices("DesktopUILayer", kNodesAFrame); }

void showHud(const Args& args) { gaming()._pDesktopUILayer = showLayer("DesktopUILayer", args); }

void showDrone(const Args& args) { gaming().UAV = showLayer("UAV", args); }

void startSound(const Args&) {
    gaming().playThemeMusic();
    playSound(strSoundLevelStart);
}

void startPlay(const Args&) {
    gaming()._kMoment = kType::kMoment::kGame;
    // The level's result decodes while it is played, not on the frame that opens it.
    if (gaming()._kMode == kType::kMode::kNormal) ResManager::getInstance().prefetch("GameWinDialogViewRes");
}

// In slices, still under the closed curtain: the frame that opens the result need not build its layout.
bool buildResult(const Args&) {
    return gaming()._kMode != kType::kMode::kNormal ||
           UIManager::getInstance().buildAheadInSlices("GameWinDialog", kNodesAFrame);
}

}  // namespace

GamingSessionCreator::GamingSessionCreator() {
    addStep(recordLevel);
    addStep([](const Args&) { UIManager::getInstance().removeAllDialogs(); });
    addStep(loadLevel);
    // Without a level to build, the rest do nothing.
    const auto ofALevel = [](void (*step)(const Args&)) {
        return [step](const Args& args) {
            if (gaming()._pSectionInfo) step(args);
        };
    };
    const auto slicesOfALevel = [](bool (*slice)(const Args&)) {
        return [slice](const Args& args) { return !gaming()._pSectionInfo || slice(args); };
    };
    addStep(ofALevel(uncoverLevel));
    addStep(ofALevel(showBoard));
    addStepInSlices(slicesOfALevel(buildHud));
    for (const auto step : {showHud, showDrone, showDeveloperPanel, startSound, startPlay}) addStep(ofALevel(step));
    addStepInSlices(slicesOfALevel(buildResult));
}

void GamingSessionCreator::clearCache() {
    gaming().clearCache();
    UIManager::getInstance().dropBuiltAhead();
}

}  // namespace qm
