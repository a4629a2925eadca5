#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Service.h"
#include "base/Value.h"
#include "data/Types.h"
#include "data/levels/LevelRows.h"
#include "flow/cash/StageRewards.h"
#include "ui/Screen.h"

namespace qm {

/// Names a level; as a table, it is what the gaming session is requested with.
struct LevelIDs {
    kType::kMode mode = kType::kMode::kNormal;
    int chapterID = 0;
    int sectionID = 0;
    /// In challenge mode: the row is one of the older, dated challenges, whose ids the newer table uses too.
    bool dated = false;

    static LevelIDs fromArgs(const Args& args);
    Args toArgs() const;
    /// Null when the player's language has no such level.
    std::shared_ptr<const SectionRow> findRow() const;

    bool operator==(const LevelIDs&) const = default;
};

/// What is known of the level being played; outside one, these defaults.
struct LevelRecord {
    /// Null outside a level.
    std::shared_ptr<const SectionRow> _pSectionInfo;
    kType::kMode _kMode = kType::kMode::kNone;
    kType::kMoment _kMoment = kType::kMoment::kNone;
    /// kLetterLimitedChallenge for a row with LimitedLettersPos, kStarChallenge for any other challenge.
    kType::kSmallChallenge _kSmallChallenge = kType::kSmallChallenge::kNone;
    /// See LevelIDs::dated.
    bool _bDated = false;
    /// The row's Answers, until a grid replaces them with its own words.
    std::vector<std::string> _tAnswers;
    std::vector<std::string> _tExtraWords;
    /// When the level was loaded, in seconds since the epoch.
    std::int64_t _fStartTime = 0;
    /// The star balance at which a star challenge is won.
    int _nMaxStarNum = 0;

    Weak<Screen> _pDesktopLayer;    ///< Plays the roles Themed and SpecialLetterHolder.
    Weak<Screen> _pDesktopUILayer;  ///< Plays the role Themed.
    Weak<Screen> UAV;               ///< Plays the role WrongWordCounter.
};

/// The level being played, and the moves from one level to the next.
///
/// It is cleared on the first frame after the gaming session is left or entered anew, while the old level's screens
/// live on until the next session is built. Screens reach each other through screens/play/Play.h.
class GamingManager : public Service<GamingManager>, public LevelRecord {
public:
    void clearCache();
    /// Loads the level of a LevelIDs table. Changes nothing when there is no such level.
    void initData(const Args& args);

    /// Pays the first-clear reward if it is due, and answers whether there was one. Call it before the next level is
    /// saved.
    bool getWinReward();

    /// The level after the one being played; nothing at the end of the content.
    std::optional<LevelIDs> getCurNextChapterSectionIDs() const;
    /// A random level of the next difficulty, drawn anew on each call; nothing after the last.
    std::optional<LevelIDs> getCurChallengeNextChapterSectionIDs() const;
    /// The level before the furthest one reached.
    std::optional<LevelIDs> getLastChapterSectionIDs() const;
    /// Enters the next level, or whatever follows the last.
    void toCurNextSection();

    /// The saved theme, or the level's own while that is 0. Always a theme of the catalogue.
    int getEffectiveThemeID() const;
    /// Saves the choice (0: each level's own theme) and dresses the level on show in it.
    void setCurThemeID(int themeID);
    /// Starts the effective theme's music, unless it is playing already.
    void playThemeMusic() const;

    /// Adds the row's special letters and words to the level.
    void startSpecialLevel();

    std::string getLogBase() const;
    int getChapterLevelCount(int chapterID) const;
    /// Draws the money for a finished chapter, in dollars.
    double getStageReward() const;
    /// Draws the contents of a cash box.
    CashBoxPrize getStageCashReward() const;
};

}  // namespace qm
