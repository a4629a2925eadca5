#include <fmt/format.h>

#include <set>

#include "base/Json.h"
#include "base/Strings.h"
#include "driver/ScratchGame.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Widget.h"
#include "host/DesktopHost.h"
#include "player/finance/FinanceManager.h"
#include "player/save/SaveManager.h"
#include "soak/Belongings.h"
#include "soak/Tour.h"
#include "soak/Trials.h"
#include "ui/Screen.h"
#include "ui/UIManager.h"

namespace qm {
namespace {

constexpr int kMovesPerTrial = 2500;
constexpr int kMovesBetweenChecks = 250;
constexpr int kChaptersOfEveryLanguage = 12;

void collectTargets(const SceneNode& node, std::vector<Vec2>& targets) {
    if (!node.isVisible()) return;
    if (const auto* widget = dynamic_cast<const Widget*>(&node)) {
        const Vec2 center = widget->getWorldBoundingBox().center();
        if (widget->acceptsTouchAt(center)) targets.push_back(center);
    }
    for (const SceneNode* child : node.getChildren()) collectTargets(*child, targets);
}

/// Does anything that a player, or the world around the game, might do.
class Monkey {
public:
    /// One that `opensAnything` also enters the screens and sessions that nothing in the game leads to.
    Monkey(ScratchGame& game, std::uint64_t seed, bool opensAnything)
        : _tGame(game), _tPilot(game.pilot()), _tDice(seed), _bOpensAnything(opensAnything) {}

    void start() {
        _tPilot.run("host", {{"values", Table{{"getLoadingResultOK", _tDice.between(0, 1)}}}});
        _tGame.driver().getGame().getHost().called.connect(
            _tOwner, [this](const std::string& call, const Table&) { _nPurchases += call == "purchase"; });
        _tPilot.run("start");
    }

    /// Puts the player at the start of a later chapter with something to spend, for what only comes later.
    void takeAHeadStart() {
        _tPilot.run("wait", {{"seconds", 30}, {"until", "LoginTopEntry"}});
        const int chapter = _tDice.between(2, kChaptersOfEveryLanguage);
        SaveManager::getInstance().saveChapterSectionInfos(SectionRef{chapter, 100001 + chapter * 100});
        FinanceManager::getInstance().addValueByFinanceType(kType::kFinance::kCoin, _tDice.between(0, 5000));
        FinanceManager::getInstance().addValueByFinanceType(kType::kFinance::kMoney, _tDice.between(0, 300));
    }

    void move() {
        static constexpr std::pair<int, void (Monkey::*)()> kMoves[] = {
            {330, &Monkey::tapAWidget},   {100, &Monkey::tapAnywhere},  {100, &Monkey::drag},
            {160, &Monkey::playOn},       {10, &Monkey::playInEarnest}, {40, &Monkey::swipeAnyWord},
            {30, &Monkey::pressAKey},     {185, &Monkey::pause},        {10, &Monkey::moveTheClock},
            {15, &Monkey::changeTheHost}, {18, &Monkey::openAnything},  {2, &Monkey::restart}};
        int roll = _tDice.between(1, 1000);
        const auto chosen = std::ranges::find_if(kMoves, [&](const auto& move) { return (roll -= move.first) <= 0; });
        (this->*chosen->second)();
        if (_tGame.driver().hasQuit()) restart();
        noteTheScreens();
    }

    /// How far it has come, so that a monkey stuck at the door does not pass unnoticed.
    std::string describeReach() const {
        return fmt::format("{} levels cleared, {} purchases, {} screens", SaveManager::getInstance()._OverLevelCount,
                           _nPurchases, _tSeen.size());
    }

    /// What is wrong by now, or the empty text.
    std::string check() {
        const Value state = _tPilot.state();
        for (const char* group : {"balances", "tools"}) {
            for (const auto& [kind, amount] : state[group].asTable()) {
                if (!(amount.asNumber(-1) >= 0)) return fmt::format("{} is {}", kind.text(), amount.toText());
            }
        }
        _tPilot.run("host", {{"values", Table{{"getNetWorkTypeContent", jsonNull()}, {"video", jsonNull()}}}});
        if (mayOpenAnything()) _tPilot.run("session", {{"kind", "kMain"}});
        if (!_tPilot.reachHome()) return "there is no way home from " + describePlace(_tPilot);
        return std::exchange(_strProblems, "") + findLostLevels() + _tPilot.takeFaults();
    }

private:
    /// Never out of the loading screen, which loads what all the others need.
    bool mayOpenAnything() const { return _bOpensAnything && _tPilot.state()["session"] != "kSplash"; }

    /// The developer's screens may set any level, so this holds only where a player can go.
    std::string findLostLevels() {
        const SaveManager& save = SaveManager::getInstance();
        const int before = std::exchange(_tNewestLevels[save._strLanguageSaveTypeFlag], save._nSectionID);
        if (_bOpensAnything || save._nSectionID >= before) return "";
        return fmt::format("the newest level fell from {} to {}", before, save._nSectionID);
    }

    void noteTheScreens() {
        for (const auto& screens : {UIManager::getInstance().getLayers(), UIManager::getInstance().getDialogs()}) {
            for (const Screen* screen : screens) _tSeen.emplace(screen->getScreenName());
        }
    }

    Value oneOf(const Table& list) { return list[_tDice.between(1, list.length())]; }
    Vec2 anyPoint() { return {_tDice.unit() * getWinSize().width, _tDice.unit() * getWinSize().height}; }
    void touch(const char* phase, Vec2 at) { _tPilot.run("touch", {{"phase", phase}, {"x", at.x}, {"y", at.y}}); }

    void tapAt(Vec2 point) {
        touch("began", point);
        touch("ended", point);
    }

    void tapAWidget() {
        std::vector<Vec2> targets;
        collectTargets(Director::getInstance().getScene(), targets);
        // Half the taps go to the widgets drawn last, which are those of the screen on top.
        const int count = static_cast<int>(targets.size());
        const int first = _tDice.between(0, 1) ? 0 : std::max(0, count - 5);
        if (count > 0) tapAt(targets[_tDice.between(first, count - 1)]);
    }

    void tapAnywhere() { tapAt(anyPoint()); }

    void drag() {
        const Vec2 points[] = {anyPoint(), anyPoint(), anyPoint(), anyPoint()};
        for (const Vec2& point : points) touch(&point == points ? "began" : "moved", point);
        // Now and then the finger stays down through whatever comes next.
        if (const int end = _tDice.between(0, 9); end > 0) touch(end == 1 ? "cancelled" : "ended", points[3]);
    }

    void playOn() { _tPilot.playOn(); }

    void playInEarnest() {
        if (_tPilot.tap("CalendarLayer", "Button_play")) _tPilot.wait(2);
        for (int count = _tDice.between(5, 25); count > 0; --count) playOn();
    }

    void swipeAnyWord() {
        const Value level = _tPilot.state()["level"];
        const Value word = oneOf(level[_tDice.between(0, 1) ? "words" : "extra"].asTable());
        _tPilot.run("swipe", {{"word", word}});
    }

    void pressAKey() {
        const std::string key = oneOf(Table::list({"back", "back", "shake", "foreground", "type"})).asText();
        const Value text = oneOf(Table::list({"a@example.org", "17", "-1", "100203", "99999999999", "é\xFF 語"}));
        _tPilot.run(key.c_str(), {{"text", text}, {"enter", _tDice.between(0, 1) == 1}});
        // The home screen's developer box jumps to the level typed into it, which is no loss.
        if (key == "type" && !_tGame.driver().hasQuit() &&
            text == std::to_string(SaveManager::getInstance()._nSectionID))
            _tNewestLevels.erase(SaveManager::getInstance()._strLanguageSaveTypeFlag);
    }

    void pause() { _tPilot.wait(_tDice.between(0, 99) == 0 ? 35 : _tDice.unit() * 0.6); }

    void moveTheClock() {
        _tPilot.run("clock", {{"add", oneOf(Table::list({300, 4000, 86400, 86400 * 40, -4000, -86400 * 2}))}});
    }

    void changeTheHost() {
        const Table choices{{"video", Table::list({"reward", "reward", "reward", "closed", "none"})},
                            {"store", Table::list({"success", "failure"})},
                            {"facebook", Table::list({"success", "failure"})},
                            {"getNetWorkTypeContent", Table::list({2, 2, 2, 1, 0})},
                            {"getIsInshop", Table::list({1, 0})},
                            {"checkIsIphoneX", Table::list({1, 0})},
                            {"drawAds", Table::list({false, false, true})}};
        const auto choice = std::next(choices.begin(), _tDice.between(0, static_cast<int>(choices.size()) - 1));
        _tPilot.run("host", {{"values", Table().set(choice->first, oneOf(choice->second.asTable()))}});
    }

    void openAnything() {
        if (!mayOpenAnything()) return;
        if (_tDice.between(0, 3) > 0) {
            _tPilot.run("open", {{"screen", oneOf(_tPilot.run("screens")["screens"].asTable())}});
            return;
        }
        const Value kind = oneOf(Table::list({"kCalendar", "kCalendar", "kCalendar", "kShare", "kDebug", "kExchange"}));
        _tPilot.run("session", {{"kind", kind}});
        if (kind != "kCalendar" || _tDice.between(0, 1)) return;
        _tPilot.wait(2);
        playInEarnest();
    }

    void restart() {
        const Table before = _tGame.driver().hasQuit() ? Table() : belongings(_tPilot);
        _tPilot.run("quit");
        _strProblems += _tPilot.takeFaults();
        _tGame.reopen();
        start();
        _strProblems += findLoss(before, belongings(_tPilot));
    }

    ScratchGame& _tGame;
    const Pilot& _tPilot;
    RandomSource _tDice;
    bool _bOpensAnything;
    std::string _strProblems;
    std::map<std::string, int> _tNewestLevels;  ///< By language.
    std::set<std::string> _tSeen;
    int _nPurchases = 0;
    Owner _tOwner;
};

std::string letLoose(int moves, std::uint64_t seed) {
    constexpr Platform kPlatforms[] = {Platform::kAndroid, Platform::kIPhone, Platform::kIPad, Platform::kDesktop};
    constexpr DeviceLanguage kLanguages[] = {DeviceLanguage::kEnglish, DeviceLanguage::kFrench,
                                             DeviceLanguage::kGerman};
    ScratchGame game({.game = {.platform = kPlatforms[seed % 4], .language = kLanguages[seed % 3]}, .seed = seed});
    Monkey monkey(game, seed, seed % 5 < 2);
    monkey.start();
    if (seed % 7 >= 2) monkey.takeAHeadStart();
    for (int move = 1; move <= moves; ++move) {
        monkey.move();
        if (move % kMovesBetweenChecks != 0 && move != moves) continue;
        if (const std::string problem = monkey.check(); !problem.empty())
            return fmt::format("by move {}: {}", move, problem);
    }
    fmt::print("seed-{}: {}\n", seed, monkey.describeReach());
    return "";
}

}  // namespace

Trials monkeyTrials(int amount, std::uint64_t seed) {
    Trials trials;
    for (; amount > 0; amount -= kMovesPerTrial, ++seed) {
        trials.push_back(
            {fmt::format("seed-{}", seed), [=] { return letLoose(std::min(amount, kMovesPerTrial), seed); }});
    }
    return trials;
}

}  // namespace qm
