/*
 * Holds the record of the level in play and works out where play goes from it. initData fills the
 * record from a level's ids, the reward and next-level methods read it together with the saved
 * progress, and toCurNextSection turns the result into a session request whose args lead back to
 * initData. Clearing the record between levels resets all of it at once. The theme in force comes
 * from the saved choice and the level's row together.
 */
#include "flow/GamingManager.h"

#include <algorithm>

#include "base/Clock.h"
#include "base/Random.h"
#include "base/Strings.h"
#include "data/Language.h"
#include "data/TableConstant.h"
#include "data/levels/LevelTables.h"
#include "data/themes/TableThemesInfo.h"
#include "flow/SceneManager.h"
#include "flow/ScreenRoles.h"
#include "flow/ads/AdPolicy.h"
#include "flow/cash/CashConfig.h"
#include "player/LevelSelection.h"
#include "player/finance/FinanceManager.h"
#include "player/net/LogRecords.h"
#include "player/save/SaveManager.h"
#include "ui/Effects.h"

namespace qm {

using kType::kFinance;
using kType::kMode;
using kType::kSession;

namespace {

SaveManager& save() { return SaveManager::getInstance(); }

FinanceManager& finance() { return FinanceManager::getInstance(); }

/// The id at a place of a normal chapter, from 1.
std::optional<LevelIDs> normalLevelAt(int chapterID, int place) {
    // A place outside the chapter gives nothing, which the callers use to notice that they have
    // run over a chapter's edge.
    const auto chapter = tableNormalModeChapter().find(chapterID);
    if (!chapter || place < 1 || place > std::ssize(chapter->SectionIDs)) return std::nullopt;
    return LevelIDs{kMode::kNormal, chapterID, chapter->SectionIDs[place - 1]};
}

/// False for a level that is being replayed.
bool isFirstClear(const SectionRow& level) {
    // Chapters are compared first: with chapter 3 saved, a level of chapter 2 is a replay and one
    // of chapter 4 a first clear. Within the saved chapter only the newest level counts as a first
    // clear.
    if (level.ChapterID != save()._nChapterID) return level.ChapterID > save()._nChapterID;
    const auto newest = findNormalSection(save()._nSectionID);
    return newest && newest->SectionIndex == level.SectionIndex;
}

void payWinReward(const SectionRow& level, kFinance kind, int amount) {
    finance().addValueByFinanceType(kind, amount);
    // Only coins leave a record on the server here; other currencies are just credited.
    if (kind != kFinance::kCoin) return;
    postLogSingle(logRecord(kType::kProtoHead::AddCoin, {level.ID, kType::kGetGoldType::overLevel, amount, ""}));
}

void announceAllLevelsPassed() {
    const Callback goHome([] { SceneManager::getInstance().gotoSession(kSession::kMain); });
    UIManager::getInstance().showDialogAboveCurtain(
        "AlertDialog",
        {{"content", lang("LANG_ALL_SECTIONS_PASS_DESC")}, {"singleButton", true}, {"okCallBack", goHome}});
}

}  // namespace

LevelIDs LevelIDs::fromArgs(const Args& args) {
    return {args["mode"].asEnum(kMode::kNone), args["chapterID"].asInt(), args["sectionID"].asInt(),
            args["dated"].asBool()};
}

Args LevelIDs::toArgs() const {
    Args args{{"mode", mode}, {"chapterID", chapterID}, {"sectionID", sectionID}};
    // The key is left out when false, and fromArgs is then expected to read the missing value as
    // false.
    if (dated) args.set("dated", true);
    return args;
}

std::shared_ptr<const SectionRow> LevelIDs::findRow() const {
    if (mode == kMode::kNormal) return findNormalSection(sectionID);
    // A mode other than these two has no table, so initData leaves the record alone for it.
    if (mode != kMode::kChallenge) return nullptr;
    return (dated ? LevelTables::getInstance().sections("TableChallengeModeSection") : tableChallengeModeSection())
        ->find(sectionID);
}

// Assigns through the LevelRecord base, so every field of the record, the screen pointers
// included, returns to its default and a field added there later is covered too.
void GamingManager::clearCache() { LevelRecord::operator=({}); }

void GamingManager::initData(const Args& args) {
    const LevelIDs ids = LevelIDs::fromArgs(args);
    const auto level = ids.findRow();
    // The row is looked up before anything is written, so a failed load leaves the former record
    // whole.
    if (!level) return;

    _kMode = ids.mode;
    _pSectionInfo = level;
    _tExtraWords = level->ExtraWords;
    _tAnswers = level->Answers;
    _fStartTime = Clock::getInstance().now();
    if (_kMode == kMode::kChallenge) {
        using enum kType::kSmallChallenge;
        _kSmallChallenge = level->LimitedLettersPos.empty() ? kStarChallenge : kLetterLimitedChallenge;
        _bDated = ids.dated;
        // The goal is an absolute balance, not a number of stars to collect: with 40 stars in hand
        // and a StarsTotal of 15, the challenge is won at 55.
        _nMaxStarNum = finance().getCount(kFinance::kStar) + level->StarsTotal;
    }

    // Before the login reply no start is posted from here; the reply's handler posts a
    // StartSection of its own for the saved level.
    if (runFlags().loginReturn)
        postLogSingle(logRecord(kType::kProtoHead::StartSection, {level->ID, save()._nCurThemeID}));
    AdPolicy::getInstance().onLevelStart(level->ID, level->Name);
}

bool GamingManager::getWinReward() {
    if (!_pSectionInfo) return false;
    const SectionRow& level = *_pSectionInfo;
    // A hidden level pays its fixed coins on each call, without the first-clear test, so one win
    // must lead to one call.
    if (_kMode == kMode::kNormal && save()._nHiddenMode) {
        payWinReward(level, kFinance::kCoin, TableConstant::CONST_HIDDEN_LEVEL_REWARDS);
        return true;
    }
    // The replay test covers normal levels only; a challenge goes straight on to its row's
    // FirstReward. Once the next level is saved, the level just won would look like a replay and
    // pay nothing.
    if (_kMode == kMode::kNormal && !isFirstClear(level)) return false;
    for (const auto& [name, amount] : level.FirstReward)
        if (const auto kind = financeNamed(name)) payWinReward(level, *kind, amount);
    return !level.FirstReward.empty();
}

std::optional<LevelIDs> GamingManager::getCurNextChapterSectionIDs() const {
    if (!_pSectionInfo || save()._nHiddenMode) return std::nullopt;
    // SectionIndex counts from 1. After level 20 of a chapter of 20, place 21 does not exist and
    // the search moves to place 1 of the following chapter.
    auto next = normalLevelAt(_pSectionInfo->ChapterID, _pSectionInfo->SectionIndex + 1);
    if (!next) next = normalLevelAt(_pSectionInfo->ChapterID + 1, 1);
    // The row is looked for by its own id, since play goes on in the regular table where a new player's ends.
    return next && next->findRow() ? next : std::nullopt;
}

std::optional<LevelIDs> GamingManager::getCurChallengeNextChapterSectionIDs() const {
    using namespace kType::kChallengeDifficulty;
    // The last difficulty has no successor, so level5 itself is already out of range, and so is a
    // call with no level loaded.
    if (!_pSectionInfo || _pSectionInfo->ChapterID < level1 || _pSectionInfo->ChapterID >= level5) return std::nullopt;
    const auto difficulty = tableChallengeModeChapter()->find(_pSectionInfo->ChapterID + 1);
    if (!difficulty || difficulty->SectionIDs.empty()) return std::nullopt;
    return LevelIDs{_kMode, difficulty->ID, drawOneOf(difficulty->SectionIDs)};
}

std::optional<LevelIDs> GamingManager::getLastChapterSectionIDs() const {
    const int chapterID = save()._nChapterID;
    const auto newest = findNormalSection(save()._nSectionID);
    if (!newest) return std::nullopt;
    // For the first level of a chapter this asks for place 0, which gives nothing, and the last
    // level of the chapter before is taken instead.
    if (const auto previous = normalLevelAt(chapterID, newest->SectionIndex - 1)) return previous;
    const auto before = tableNormalModeChapter().find(chapterID - 1);
    return before ? normalLevelAt(before->ID, static_cast<int>(before->SectionIDs.size())) : std::nullopt;
}

void GamingManager::toCurNextSection() {
    SceneManager& scenes = SceneManager::getInstance();
    if (_kMode == kMode::kNormal) {
        // A hidden level is followed by the saved hidden one, since getCurNextChapterSectionIDs
        // gives nothing in hidden mode.
        const auto next = save()._nHiddenMode ? LevelIDs{_kMode, nHiddenLevelChapterID, save()._nHiddenSectionID}
                                              : getCurNextChapterSectionIDs();
        if (!next) return announceAllLevelsPassed();
        scenes.gotoSession(kSession::kGaming, next->toArgs());
    } else if (_kMode == kMode::kChallenge) {
        // With no challenge lives left, or after the last difficulty, play returns to the
        // calendar.
        const auto next = save()._tChallengeLifeValue > 0 ? getCurChallengeNextChapterSectionIDs() : std::nullopt;
        if (!next) return scenes.gotoSession(kSession::kCalendar);
        // The draw is random, so the level drawn is saved and the same one is entered; a second
        // call to the getter could pick another.
        save().saveChallengeChapterSectionIDs({next->chapterID, next->sectionID});
        scenes.gotoSession(kSession::kGaming, next->toArgs());
    }
}

int GamingManager::getEffectiveThemeID() const {
    // Outside a level, or for a row without a theme, the level's own theme counts as 1.
    return TableThemesInfo::effective(save()._nCurThemeID, _pSectionInfo ? _pSectionInfo->ThemeID.value_or(1) : 1).ID;
}

void GamingManager::setCurThemeID(int themeID) {
    const int before = getEffectiveThemeID();
    save().saveCurThemeID(themeID);
    // What matters is the theme on show, not the saved number: in a level whose own theme is 3, a
    // change from 0 to 3 is saved but redraws nothing and leaves the music alone.
    if (getEffectiveThemeID() == before || SceneManager::getInstance().getCurSession() != kSession::kGaming) return;
    for (Screen* screen : {_pDesktopLayer.get(), _pDesktopUILayer.get()})
        if (auto* themed = dynamic_cast<Themed*>(screen)) themed->refreshTheme();
    playThemeMusic();
}

void GamingManager::playThemeMusic() const {
    // The qualifier is needed because this method hides the free function of the same name.
    const std::string track = qm::playThemeMusic(getEffectiveThemeID());
    NoticeManager::getInstance().showBackMusicDes(track, backMusicDelayTime, backMusicRollTime);
}

void GamingManager::startSpecialLevel() {
    auto* board = dynamic_cast<SpecialLetterHolder*>(_pDesktopLayer.get());
    // Without a board that can take the letters, the words are not added either, so the answers
    // stay in step with the grid.
    if (!board) return;
    board->setSpecialLetter();
    _tAnswers.insert(_tAnswers.end(), _pSectionInfo->AnswersSpecial.begin(), _pSectionInfo->AnswersSpecial.end());
    // The sort is stable, so among words with equal keys the earlier answers stay ahead of the
    // special ones.
    std::ranges::stable_sort(_tAnswers, {}, getLettersNumFromStr);
}

std::string GamingManager::getLogBase() const { return getPlayLogBase(); }

int GamingManager::getChapterLevelCount(int chapterID) const {
    return countChapterLevels(tableNormalModeSection(), chapterID);
}

double GamingManager::getStageReward() const {
    return drawStageReward(finance().getValueByFinanceType(kFinance::kMoney), getDayMoneyCount(), getRewardConfig());
}

CashBoxPrize GamingManager::getStageCashReward() const {
    return drawStageCashReward(finance().getValueByFinanceType(kFinance::kMoney), getDayMoneyCount(),
                               getCashRewardConfig());
}

}  // namespace qm
