#include "bench/GameFigures.h"

#include "bench/Measure.h"
#include "data/levels/LevelTables.h"
#include "driver/Probes.h"
#include "driver/ScratchGame.h"
#include "engine/platform/Window.h"
#include "player/LevelSelection.h"

namespace qm {
namespace {

constexpr int kLevelChanges = 7;

Window& windowOf(ScratchGame& game) {
    std::string error;
    Window* window = game.driver().getWindow(error);
    if (!window) std::exit(exitWith("quillmere-bench", error, 1));
    return *window;
}

void drawAndFinish(Window& window) {
    window.draw();
    window.finishDrawing();
}

/// Draws every frame of a game, and keeps what each cost.
struct FrameRecorder : Owner {
    explicit FrameRecorder(ScratchGame& game) : window(windowOf(game)) {
        game.driver().frameBegan.connect(*this, [this] { began = nowMillis(); });
        game.driver().frameEnded.connect(*this, [this] {
            logic.push_back(nowMillis() - began);
            drawAndFinish(window);
            frames.push_back(nowMillis() - began);
            drawCalls = std::max(drawCalls, window.getDrawCalls());
        });
    }

    void restart() {
        frames.clear();
        drawCalls = 0;
    }

    Window& window;
    double began = 0;
    std::vector<double> logic;
    std::vector<double> frames;
    int drawCalls = 0;
};

/// The reachable English level with the most cells.
int findLargestLevel() {
    constexpr int kLastWithEnoughAfterIt = 2990;
    ScratchGame game;
    game.pilot().run("start");
    std::pair<std::size_t, int> largest;
    for (const SectionRow* row : tableNormalModeSection().rows()) {
        if (row->Name > kLastWithEnoughAfterIt) break;
        std::set<std::pair<int, int>> cells;
        for (const GridWord& word : tableNormalModeCrossSection(row->ID)->find(row->ID)->position) {
            for (const GridCell& cell : word.cells) cells.emplace(cell.column, cell.row);
        }
        largest = std::max(largest, {cells.size(), row->ID});
    }
    return largest.second;
}

/// Draws a stroke slowly through a word's tiles, and cancels it.
void strokeSlowly(const Pilot& pilot, const std::string& word) {
    constexpr int kFramesPerLetter = 12;
    const auto touch = [&](const char* phase, Vec2 at) {
        pilot.run("touch", {{"phase", phase}, {"x", at.x}, {"y", at.y}});
    };
    const std::vector<Vec2> tiles = strokeFor(word).value();
    touch("began", tiles.front());
    for (std::size_t next = 1; next < tiles.size(); ++next) {
        for (int frame = 1; frame <= kFramesPerLetter; ++frame) {
            touch("moved", lerp(tiles[next - 1], tiles[next], 1.f * frame / kFramesPerLetter));
        }
    }
    touch("cancelled", tiles.back());
}

}  // namespace

PlayFigures measurePlay() {
    PlayFigures figures{.levelID = findLargestLevel()};
    ScratchGame game;
    const Pilot& pilot = game.pilot();
    pilot.run("start");
    pilot.reachHome();
    const Table level{{"mode", 1}, {"chapterID", figures.levelID / 100 - 1000}, {"sectionID", figures.levelID}};
    pilot.run("session", {{"kind", "kGaming"}, {"args", level}});
    pilot.wait(1);
    FrameRecorder recorder(game);

    // With all but one word shown the grid has the most to draw.
    while (pilot.state()["level"]["left"].asTable().length() > 1) pilot.playOn();
    pilot.wait(4);
    recorder.restart();
    for (const Value& word : pilot.state()["level"]["words"].asTable().items()) strokeSlowly(pilot, word.asText());
    figures.frame = median(recorder.frames);
    figures.drawCalls = recorder.drawCalls;

    std::vector<double> changes;
    for (int id = figures.levelID; std::ssize(changes) < kLevelChanges;) {
        while (!Pilot::isOpen(pilot.state(), "GameWinDialog")) pilot.playOn();
        recorder.restart();
        id = pilot.reachLevel(id);
        changes.push_back(percentile(recorder.frames, 1));
        pilot.takeFaults();
    }
    figures.levelChange = median(changes);
    figures.worstLevelChange = percentile(changes, 1);
    figures.logic = percentile(recorder.logic, 0.99);
    figures.memory = residentMegabytes();
    return figures;
}

double measureGrowth(int levels) {
    constexpr int kFramesBetweenDrawings = 120;
    ScratchGame game;
    Window& window = windowOf(game);
    const Owner painter;
    game.driver().frameEnded.connect(painter, [&window, frame = 0]() mutable {
        if (++frame % kFramesBetweenDrawings == 0) drawAndFinish(window);
    });

    game.pilot().run("start");
    double early = 0;
    for (int cleared = 0, id = 0; cleared <= levels; ++cleared) {
        id = game.pilot().reachLevel(id);
        game.pilot().takeFaults();
        if (cleared == levels / 10) early = residentMegabytes();
    }
    return residentMegabytes() / early;
}

void drawFirstFrame() {
    ScratchGame game;
    Window& window = windowOf(game);
    game.pilot().run("start");
    while (!findRegisteredScreen("GameLoadingLayer")) game.driver().getGame().frame(1.f / 60);
    drawAndFinish(window);
    std::puts("drawn");
    std::fflush(stdout);
}

}  // namespace qm
