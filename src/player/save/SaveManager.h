#pragma once

#include <string>

#include "base/Service.h"
#include "base/Signal.h"
#include "base/Value.h"
#include "player/save/AccountSave.h"
#include "player/save/ChallengeSave.h"
#include "player/save/CounterSave.h"
#include "player/save/DaySave.h"
#include "player/save/EnergySave.h"
#include "player/save/FeatureSave.h"
#include "player/save/OfferSave.h"
#include "player/save/PreferenceSave.h"
#include "player/save/ProgressSave.h"
#include "player/save/RunState.h"
#include "player/save/SpecialLevelSave.h"
#include "player/save/ThemeSave.h"
#include "player/save/ToolSave.h"

namespace qm {

/// The save in memory, a base class a topic. Read the fields freely; change one through its operation, which writes
/// the key as well. A saved value that does not parse reads as its default.
class SaveManager : public Service<SaveManager>,
                    public PreferenceSave,
                    public ProgressSave,
                    public FeatureSave,
                    public SpecialLevelSave,
                    public ChallengeSave,
                    public ThemeSave,
                    public EnergySave,
                    public DaySave,
                    public OfferSave,
                    public CounterSave,
                    public ToolSave,
                    public AccountSave,
                    public RunState {
public:
    // Balances as they were at the load. The FinanceManager has the present ones.
    double _nUserMoney = 0;
    double strengthCount = 0;
    double brillianceCount = 0;

    /// Fills the fields and the balances, and applies the rules of a new day. It may run again at any time and undoes
    /// nothing. Afterwards the newest and the current level exist in the tables.
    void loadSavings();
    bool isLoaded() const { return _bLoaded; }
    /// The fields hold a save: the end of each loadSavings().
    Signal<> loaded;

    /// Switches the language. Call loadSavings() next, which reads that language's progress.
    void saveCurLanguageInfos(std::string uiFlag, std::string libFlag, std::string saveFlag);

    /// The user game data: the record that the account backend keeps for the player.
    Table getUserInfo() const;
    Table getLevelInfo() const;
    /// Takes over what the record holds, in memory; a tool count only when it is larger. Whatever is missing or makes
    /// no sense keeps its value.
    void setUserInfo(const Value& record, bool fromServer);

    /// Brings the device's copy of the user game data up to date. The end of every frame does, and leaves out the
    /// seconds that the energy clock counted unless something else changed or `withEnergyClock` is set.
    void saveUserGameDataCache(bool withEnergyClock = true);

private:
    /// The fields of the record that change with no key being written, less the energy clock's seconds.
    struct UnkeyedState {
        LevelInfo levelInfo;
        std::array<int, 5> counts{};

        bool operator==(const UnkeyedState&) const = default;
    };

    void loadBalances();
    void loadUserGameDataFromCache();
    void setLevelInfo(const Value& record);
    void cacheRecord(const Table& record);
    UnkeyedState unkeyedState() const;

    bool _bLoaded = false;  ///< The fields hold the present language's save, so the cache may follow them.
    UnkeyedState _tCachedState;
    int _nCachedStrengthSeconds = 0;
    /// The record last cached, and the copy that it made, which the save holds unless someone else has written it.
    Table _tCachedRecord;
    Value _tCachedCopy;
    std::string _strCachedCopy;
};

}  // namespace qm
