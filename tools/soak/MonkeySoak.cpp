#include <fmt/format.h>
#include <fmt/ranges.h>

#include <set>

#include "base/Json.h"
#include "base/Strings.h"
#include "data/levels/SectionId.h"
#include "driver/ScratchGame.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Widget.h"
#include "flow/GamingManager.h"
#include "host/DesktopHost.h"
#include "player/LevelSelection.h"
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
/// How far to either side of a touch square's edge the monkey aims.
constexpr float kEdgeReach = 4;
/// Longer than a tile's background takes to shrink back after a stroke.
constexpr double kShrinkSeconds = 0.1;

void collectTargets(const SceneNode& node, std::vector<Vec2>& targets) {
    if (!node.isVisible()) return;
    if (const auto* widget = dynamic_cast<const Widget*>(&node)) {
        const Vec2 center = widget->getWorldBoundingBox().center();
        if (widget->acceptsTouchAt(center)) targets.push_back(center);
    }
    for (const SceneNode* child : node.getChildren()) collectTargets(*child, targets);
}

Rect squareOf(const Value& tile) {
    const Value& box = tile["square"];
    return {box[1].asFloat(), box[2].asFloat(), box[3].asFloat(), box[4].asFloat()};
}

/// Where two touch squares overlap, for each pair that does.
std::vector<Rect> overlapsOf(const std::vector<Value>& tiles) {
    std::vector<Rect> overlaps;
    for (std::size_t first = 0; first < tiles.size(); ++first) {
        for (std::size_t second = first + 1; second < tiles.size(); ++second) {
            const Rect a = squareOf(tiles[first]), b = squareOf(tiles[second]);
            if (!a.intersects(b)) continue;
            const float left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
            overlaps.push_back(
                {left, bottom, std::min(a.right(), b.right()) - left, std::min(a.top(), b.top()) - bottom});
        }
    }
    return overlaps;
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
            {290, &Monkey::tapAWidget},   {100, &Monkey::tapAnywhere},  {100, &Monkey::drag},
            {160, &Monkey::playOn},       {10, &Monkey::playInEarnest}, {40, &Monkey::swipeAnyWord},
            {30, &Monkey::pressAKey},     {185, &Monkey::pause},        {10, &Monkey::moveTheClock},
            {15, &Monkey::changeTheHost}, {18, &Monkey::openAnything},  {2, &Monkey::restart},
            {40, &Monkey::pokeTheWheel}};
        int roll = _tDice.between(1, 1000);
        const auto chosen = std::ranges::find_if(kMoves, [&](const auto& move) { return (roll -= move.first) <= 0; });
        (this->*chosen->second)();
        if (_tGame.driver().hasQuit()) restart();
        noteTheScreens();
    }

    /// How far it has come, so that a monkey stuck at the door does not pass unnoticed.
    std::string describeReach() const {
        return fmt::format("{} levels cleared, {} purchases, {} screens, {} strokes at the edges of wheels of {} tiles",
                           SaveManager::getInstance()._OverLevelCount, _nPurchases, _tSeen.size(), _nPokes,
                           fmt::join(_tPokedWheels, ", "));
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
        return std::exchange(_strProblems, "") + std::exchange(_strSelectedTile, "") + findLostLevels() +
               _tPilot.takeFaults();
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

    void touch(const char* phase, Vec2 at) {
        _tPilot.run("touch", {{"phase", phase}, {"x", at.x}, {"y", at.y}});
        if (phase == std::string_view("ended") || phase == std::string_view("cancelled")) findSelectedTile();
    }

    /// The wheel's tiles as the driver describes them; none outside a level.
    std::vector<Value> tilesInPlay() const {
        const Value tiles = _tPilot.state()["level"]["tiles"];
        return tiles.isTable() ? tiles.asTable().items() : std::vector<Value>();
    }

    /// Once a touch has ended, a tile that the stroke does not hold must neither look joined nor stay enlarged. A tile
    /// left so, by a touch that it took where the board began no stroke on it, keeps the wheel from shuffling. The
    /// tutorial hand's stroke may end during the wait, and its tiles shrink then, so only what a second look still
    /// finds counts.
    void findSelectedTile() {
        std::string found;
        for (int look = 0; look < 2; ++look) {
            if (tilesInPlay().empty()) return;
            _tPilot.wait(kShrinkSeconds);
            if ((found = selectedTileNow()).empty()) return;
        }
        if (_strSelectedTile.empty()) _strSelectedTile = found;
    }

    /// The first tile that looks selected while no stroke holds it, described; empty when there is none.
    std::string selectedTileNow() const {
        const std::vector<Value> tiles = tilesInPlay();
        for (std::size_t index = 0; index < tiles.size(); ++index) {
            const Value& tile = tiles[index];
            if (tile["joined"].asBool()) continue;
            if (tile["state"] != "kConnect" && tile["scale"].asNumber() < 1.01) continue;
            return fmt::format(
                "after a touch ended, tile {} ({}) of level {}, which no stroke holds, is left selected: {} at {:.2f} "
                "times its size\n",
                index + 1, tile["letter"].asText(), _tPilot.state()["level"]["id"].asInt(), tile["state"].asText(),
                tile["scale"].asNumber());
        }
        return "";
    }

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
        findSelectedTile();
    }

    /// A point where tiles are hard to tell apart: a few points to either side of a square's edge, or where two
    /// squares overlap.
    Vec2 aimAtTheWheel(const std::vector<Value>& tiles) {
        const std::vector<Rect> overlaps = overlapsOf(tiles);
        if (!overlaps.empty() && _tDice.between(0, 1) == 0) {
            const Rect& both = overlaps[_tDice.between(0, static_cast<int>(overlaps.size()) - 1)];
            return {both.x + static_cast<float>(_tDice.unit()) * both.width,
                    both.y + static_cast<float>(_tDice.unit()) * both.height};
        }
        const Rect square = squareOf(tiles[_tDice.between(0, static_cast<int>(tiles.size()) - 1)]);
        const float beside = static_cast<float>(_tDice.unit() * 2 - 1) * kEdgeReach;
        const float along = static_cast<float>(_tDice.unit());
        switch (_tDice.between(0, 3)) {
            case 0: return {square.x + beside, square.y + along * square.height};
            case 1: return {square.right() + beside, square.y + along * square.height};
            case 2: return {square.x + along * square.width, square.y + beside};
            default: return {square.x + along * square.width, square.top() + beside};
        }
    }

    /// The levels of the player's language, by the size of their wheels.
    const std::map<std::size_t, std::vector<int>>& levelsByWheel() {
        const SectionTable& levels = tableAllNormalSections();
        if (std::exchange(_pWheelsOf, &levels) == &levels) return _tLevelsByWheel;
        _tLevelsByWheel.clear();
        for (const int id : levels.ids()) {
            const GridTable* grids = tableNormalModeCrossSection(id);
            if (const auto row = levels.find(id); row && grids && grids->contains(id))
                _tLevelsByWheel[row->Letters.size()].push_back(id);
        }
        return _tLevelsByWheel;
    }

    /// Enters a level whose wheel is of a size not poked yet, so that in time every kind of wheel is.
    void enterAnotherWheel() {
        for (const auto& [size, levels] : levelsByWheel()) {
            if (_tPokedWheels.contains(size)) continue;
            const int level = levels[_tDice.between(0, static_cast<int>(levels.size()) - 1)];
            const LevelIDs ids{kType::kMode::kNormal, chapterOfSection(level), level};
            _tPilot.run("session", {{"kind", "kGaming"}, {"args", ids.toArgs()}});
            // Until the curtain is open and the HUD has shown what the level unlocks.
            _tPilot.wait(4);
            return;
        }
    }

    /// A stroke that begins where tiles are hard to tell apart, now and then while they shake after a word that is
    /// most likely wrong, with a few moves among such points or a tremble, held a while or not, released or cancelled.
    void pokeTheWheel() {
        if (mayOpenAnything() && _tDice.between(0, 3) == 0) enterAnotherWheel();
        std::vector<Value> tiles = tilesInPlay();
        if (tiles.empty()) return;
        if (_tDice.between(0, 2) == 0) {
            std::vector<Value> letters = tiles;
            std::string word;
            for (int count = _tDice.between(2, static_cast<int>(letters.size())); count > 0; --count) {
                const auto drawn = letters.begin() + _tDice.between(0, static_cast<int>(letters.size()) - 1);
                word += (*drawn)["letter"].asText();
                letters.erase(drawn);
            }
            _tPilot.run("swipe", {{"word", word}});
            _tPilot.wait(_tDice.unit() * 0.6);
            if (tiles = tilesInPlay(); tiles.empty()) return;
        }
        ++_nPokes;
        _tPokedWheels.insert(tiles.size());
        Vec2 finger = aimAtTheWheel(tiles);
        touch("began", finger);
        for (int count = _tDice.between(0, 3); count > 0; --count) {
            const Vec2 tremble{static_cast<float>(_tDice.unit() * 2 - 1), static_cast<float>(_tDice.unit() * 2 - 1)};
            finger = _tDice.between(0, 1) ? aimAtTheWheel(tiles) : finger + tremble;
            touch("moved", finger);
        }
        if (_tDice.between(0, 3) == 0) _tPilot.wait(_tDice.unit() * 0.7);
        touch(_tDice.between(0, 4) == 0 ? "cancelled" : "ended", finger);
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
    /// The first tile found selected after its touch ended.
    std::string _strSelectedTile;
    std::map<std::string, int> _tNewestLevels;  ///< By language.
    std::set<std::string> _tSeen;
    int _nPurchases = 0;
    int _nPokes = 0;
    /// The sizes of the wheels poked.
    std::set<std::size_t> _tPokedWheels;
    std::map<std::size_t, std::vector<int>> _tLevelsByWheel;
    /// The table that they were read from.
    const SectionTable* _pWheelsOf = nullptr;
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
