/*
 * Changes the stocks of the three tools and the saved counters of their uses. A use is counted
 * first, then reported, and then taken from the stock; an addition touches the stock alone.
 */
#include "player/save/ToolSave.h"

#include "host/Analytics.h"
#include "player/save/SavedValues.h"
#include "player/user/UserManager.h"

namespace qm {
namespace {

void changeStock(int& stock, std::int64_t change) {
    stock = changedCount(stock, change);
    synUserGameData();
}

void subAllTool(int& stock, int n) {
    trackTGAAdd("hint_time");
    // Widened before the sign is turned, because the lowest int has no positive counterpart in 32
    // bits.
    changeStock(stock, -std::int64_t{n});
}

}  // namespace

void ToolSave::addRandomTool(int n) { changeStock(randomToolCount, n); }

void ToolSave::addPointTool(int n) { changeStock(pointToolCount, n); }

void ToolSave::addBombTool(int n) { changeStock(bombToolCount, n); }

void ToolSave::subRandomTool(int n) {
    // Counts the full n even when the stock holds less: with 1 in stock and n = 3, the counter
    // rises by 3 and the stock ends at 0.
    addRanN(n);
    subAllTool(randomToolCount, n);
}

void ToolSave::subPointTool(int n) {
    addPoiN(n);
    subAllTool(pointToolCount, n);
}

void ToolSave::subBombTool(int n) {
    addBomN(n);
    subAllTool(bombToolCount, n);
}

void ToolSave::addRanN(int n) { changeSavedCount("ranN", n); }

void ToolSave::addPoiN(int n) { changeSavedCount("poiN", n); }

void ToolSave::addBomN(int n) { changeSavedCount("bomN", n); }

int ToolSave::getRanN() const { return getSavedCount("ranN"); }

int ToolSave::getPoiN() const { return getSavedCount("poiN"); }

int ToolSave::getBomN() const { return getSavedCount("bomN"); }

}  // namespace qm
