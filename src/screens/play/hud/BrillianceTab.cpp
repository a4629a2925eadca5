/*
 * Pays brilliance for runs of correct words and shows the level's total on a sliding tab. The
 * saved figure is the truth, and _nShown only trails behind it: reward raises the saved one, then
 * showBilliance slides the tab out and counts the text up to it.
 */
#include "screens/play/hud/BrillianceTab.h"

#include <utility>

#include "engine/gfx/Label.h"
#include "engine/scene/Action.h"
#include "host/Analytics.h"
#include "player/save/SaveManager.h"

namespace qm {
namespace {

constexpr float kOutX = 0;
constexpr float kTuckedX = 95;
constexpr float kSlideSeconds = 0.5f;
constexpr float kStaySeconds = 2;
constexpr float kCountSeconds = 0.1f;

struct Earning {
    int combo;
    int brilliance;
    int CounterSave::*paid;
    void (CounterSave::*setPaid)(int);
};

constexpr int kTopCombo = 6;
constexpr Earning kEarnings[] = {{2, 1, &CounterSave::isWellDone, &CounterSave::setIsWellDone},
                                 {4, 2, &CounterSave::isAmazing, &CounterSave::setIsAmazing},
                                 {kTopCombo, 3, &CounterSave::isExcellent, &CounterSave::setIsExcellent}};

}  // namespace

void BrillianceTab::showSaved() {
    show(SaveManager::getInstance().levelBrilliance);
    if (_nShown <= 0) return;
    _tTab.setPositionX(kOutX);
    noteShown();
}

void BrillianceTab::reward(int combo) {
    CounterSave& save = SaveManager::getInstance();
    for (const Earning& earning : kEarnings) {
        // Only runs of 2, 4 and 6 or more match a row. A run of 7 counts as 6 and pays 3, unless
        // that row has been paid already; a run of 3 or 5 pays nothing.
        if (earning.combo != std::min(combo, kTopCombo) || save.*earning.paid == 1) continue;
        save.setLevelBrilliance(save.levelBrilliance + earning.brilliance);
        showBilliance();
        (save.*earning.setPaid)(1);
    }
}

void BrillianceTab::showBilliance() {
    noteShown();
    const float y = _tTab.getPosition().y;
    // A second reward may come while the tab is moving, so the old slide is dropped and the full
    // stay starts again.
    _tTab.stopAllActions();
    _tTab.runAction(act::sequence(act::moveTo(kSlideSeconds, {kOutX, y}), act::delay(kStaySeconds),
                                  act::moveTo(kSlideSeconds, {kTuckedX, y})));
    _tText.stopAllActions();
    _tText.runAction(act::repeatForever(act::after(kCountSeconds, [this] { countUp(); })));
}

void BrillianceTab::noteShown() {
    // The event is sent once in the life of the tab, however often it slides out.
    if (!std::exchange(_showBilliance, true)) trackAFB("brilliance_play_show");
}

// The result screen clears the saved figure, perhaps in the middle of a count.
void BrillianceTab::countUp() {
    if (_nShown < SaveManager::getInstance().levelBrilliance) return show(_nShown + 1);
    _tText.stopAllActions();
}

void BrillianceTab::show(int number) {
    _nShown = number;
    _tText.setString("+" + std::to_string(number));
}

}  // namespace qm
