#include "bench/GameFigures.h"

#include "base/Json.h"
#include "bench/Children.h"
#include "bench/FrameRecorder.h"
#include "data/levels/LevelTables.h"
#include "driver/Probes.h"
#include "driver/ScratchGame.h"
#include "player/LevelSelection.h"
#include "screens/play/Play.h"
#include "screens/play/board/DesktopLayer.h"

namespace qm {
namespace {

constexpr int kFloorFrames = 60;
constexpr int kMaxMoves = 800;

Window& windowOf(ScratchGame& game) {
    std::string error;
    Window* window = game.driver().getWindow(error);
    if (!window) giveUp(error);
    return *window;
}

[[noreturn]] void reportStuck(const Pilot& pilot) {
    const Value state = pilot.state();
    giveUp(fmt::format("the game is stuck in {} under {}", toJson(state["layers"]), toJson(state["dialogs"])));
}

int reachNextLevel(const Pilot& pilot, int id) {
    const int next = pilot.reachLevel(id);
    if (next == 0) reportStuck(pilot);
    // Taken as it goes, or the journal would pass for the game's memory.
    fmt::print(stderr, "{}", pilot.takeFaults());
    return next;
}

void touch(const Pilot& pilot, const char* phase, Vec2 at) {
    pilot.run("touch", {{"phase", phase}, {"x", at.x}, {"y", at.y}});
}

/// The middle of the wheel, where no tile lies.
Vec2 wheelMiddle(const Pilot& pilot) {
    const DesktopLayer* board = currentBoard();
    if (!board) reportStuck(pilot);
    const std::vector<Vec2> tiles = board->getRestPositions();
    Vec2 sum;
    for (const Vec2 tile : tiles) sum += tile;
    return sum / static_cast<float>(tiles.size());
}

/// Draws a stroke through a word's tiles at a finger's pace, and leaves the finger down on the last. A straight way
/// between two tiles may cross the square of a third, which would join it, so the finger turns through the middle of
/// the wheel, as a player's does.
Vec2 strokeThrough(const Pilot& pilot, const std::string& word) {
    constexpr int kFramesPerHalf = 6;
    const auto tiles = strokeFor(word);
    if (!tiles) reportStuck(pilot);
    const Vec2 middle = wheelMiddle(pilot);
    const auto slide = [&pilot](Vec2 from, Vec2 to) {
        for (int frame = 1; frame <= kFramesPerHalf; ++frame)
            touch(pilot, "moved", lerp(from, to, 1.f * frame / kFramesPerHalf));
    };
    touch(pilot, "began", tiles->front());
    for (std::size_t next = 1; next < tiles->size(); ++next) {
        slide((*tiles)[next - 1], middle);
        slide(middle, (*tiles)[next]);
    }
    return tiles->back();
}

bool isWheelFree(const Value& state) {
    return state["dialogs"].asTable().empty() && state["level"]["left"][1].isText();
}

/// Plays as a quick player would until so many words are left, with nothing in the way; for none, until the result.
void playUntilLeft(const Pilot& pilot, int words) {
    constexpr double kSecondsBetweenWords = 1;
    for (int move = 0; move < kMaxMoves; ++move) {
        const Value state = pilot.state();
        const Value& left = state["level"]["left"];
        if (Pilot::isOpen(state, "GameWinDialog")) return;
        if (!isWheelFree(state)) {
            pilot.playOn();
            continue;
        }
        if (left.asTable().length() <= words) return;
        touch(pilot, "ended", strokeThrough(pilot, left[1].asText()));
        pilot.wait(kSecondsBetweenWords);
    }
    reportStuck(pilot);
}

/// With all but one word shown the grid has the most to draw.
void measureStrokes(const Pilot& pilot, FrameRecorder& recorder, PlayFigures& figures) {
    playUntilLeft(pilot, 1);
    pilot.wait(4);
    std::vector<double> strokeLogic;
    const Value words = pilot.state()["level"]["words"];
    for (const Value& word : words.asTable().items()) {
        playUntilLeft(pilot, 1);
        recorder.restart();
        const Vec2 end = strokeThrough(pilot, word.asText());
        strokeLogic.insert(strokeLogic.end(), recorder.logic.end() - std::ssize(recorder.frames), recorder.logic.end());
        figures.strokes.add(median(recorder.frames));
        figures.drawCalls = std::max(figures.drawCalls, recorder.drawCalls);
        touch(pilot, "cancelled", end);
    }
    figures.strokeLogic = percentile(strokeLogic, 0.99);
}

}  // namespace

void Comparison::add(double millis) {
    game.push_back(millis);
    floor.push_back(runFloor(kFloorFrames).first);
}

double Comparison::ratio() const { return median(ratios()); }

double Comparison::worstRatio() const { return percentile(ratios(), 1); }

std::vector<double> Comparison::ratios() const {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < game.size(); ++i) ratios.push_back(game[i] / floor[i]);
    return ratios;
}

int findLargestLevel() {
    constexpr int kLastWithEnoughAfterIt = 2990;
    ScratchGame game;
    game.pilot().run("start");
    std::pair<std::size_t, int> largest;
    for (const auto& row : tableNormalModeSection().rows()) {
        if (row->Name > kLastWithEnoughAfterIt) break;
        std::set<std::pair<int, int>> cells;
        for (const GridWord& word : tableNormalModeCrossSection(row->ID)->find(row->ID)->position) {
            for (const GridCell& cell : word.cells) cells.emplace(cell.column, cell.row);
        }
        largest = std::max(largest, {cells.size(), row->ID});
    }
    return largest.second;
}

PlayFigures measurePlay(int levelID, int levelChanges) {
    PlayFigures figures;
    ScratchGame game;
    const Pilot& pilot = game.pilot();
    pilot.run("start");
    if (!pilot.reachHome()) reportStuck(pilot);
    const Table level{{"mode", 1}, {"chapterID", levelID / 100 - 1000}, {"sectionID", levelID}};
    pilot.run("session", {{"kind", "kGaming"}, {"args", level}});
    pilot.wait(1);
    FrameRecorder recorder(game.driver(), windowOf(game));
    int id = reachNextLevel(pilot, 0);
    measureStrokes(pilot, recorder, figures);

    for (int change = 0; change < levelChanges; ++change) {
        playUntilLeft(pilot, 0);
        recorder.restart();
        id = reachNextLevel(pilot, id);
        figures.changes.add(percentile(recorder.frames, 1));
    }
    figures.logic = percentile(recorder.logic, 0.99);
    figures.memory = residentMegabytes();
    return figures;
}

Comparison measureFirstPlays(int levels) {
    Comparison longest;
    ScratchGame game;
    const Pilot& pilot = game.pilot();
    FrameRecorder recorder(game.driver(), windowOf(game));
    pilot.run("start");
    if (!pilot.reachHome()) reportStuck(pilot);
    recorder.restart();
    int id = reachNextLevel(pilot, 0);
    for (int played = 0; played < levels; ++played) {
        playUntilLeft(pilot, 0);
        id = reachNextLevel(pilot, id);
        longest.add(percentile(recorder.frames, 1));
        recorder.restart();
    }
    return longest;
}

double measureGrowth(int levels) {
    // A picture is decoded and kept when it is first drawn. Drawn more rarely than this, a praise that shows for a
    // second could go undrawn for a hundred levels, and its first drawing would then pass for growth.
    constexpr int kFramesBetweenDrawings = 30;
    ScratchGame game;
    Window& window = windowOf(game);
    const Owner painter;
    game.driver().frameEnded.connect(painter, [&window, frame = 0]() mutable {
        if (++frame % kFramesBetweenDrawings == 0) drawAndFinish(window);
    });

    game.pilot().run("start");
    double early = 0;
    for (int cleared = 0, id = 0; cleared <= levels; ++cleared) {
        id = reachNextLevel(game.pilot(), id);
        if (cleared == levels / 10) early = residentMegabytes();
    }
    return residentMegabytes() / early;
}

void drawFirstFrame() {
    ScratchGame game;
    Window& window = windowOf(game);
    game.pilot().run("start");
    for (int frame = 0; !findRegisteredScreen("GameLoadingLayer"); ++frame) {
        if (frame == kMaxMoves) reportStuck(game.pilot());
        game.driver().getGame().frame(1.f / 60);
    }
    drawAndFinish(window);
    std::puts("drawn");
    std::fflush(stdout);
}

}  // namespace qm
