/*
 * Mirrors the log into a label in the scene. openScreenLogText makes the label and subscribes to
 * the log; from then on each line passes through printScreenLog, which rebuilds the whole text
 * from a bounded queue.
 */
#include "ui/LogManager.h"

#include "base/Log.h"
#include "data/Defs.h"
#include "engine/gfx/Label.h"
#include "engine/scene/Director.h"

namespace qm {
namespace {

constexpr std::size_t kMaxLines = 50;
/// After the last line, before the log fades and starts afresh.
constexpr float kLingerSeconds = 1e6f;

}  // namespace

void LogManager::openScreenLogText(bool open) {
    // Passing false leaves an open log as it is.
    if (!open || _pScreenDebugLogText) return;
    auto label = std::make_unique<Label>("", strTextFontName, 20);
    label->setOutsideText(true);
    label->setDimensions({getWinSize().width * 0.75f, getWinSize().height});
    label->setHorizontalAlignment(HAlign::kLeft);
    label->setVerticalAlignment(VAlign::kBottom);
    label->setTextColor({0, 0, 255});
    label->setAnchorPoint({0, 0});
    label->setPosition({0, 70});
    label->setKeptOnRestart(true);
    _pScreenDebugLogText = Director::getInstance().getScene().addChild(std::move(label), kZorder::kScreenLog);

    // Connected only once the label exists, because printScreenLog uses the pointer unchecked.
    Log::written().connect(*this, [this](LogLevel, const std::string& line) { printScreenLog(line); });
}

void LogManager::printScreenLog(const std::string& line) {
    _tScreenDebugContent.push_back(line);
    // The 51st line pushes out the first.
    if (_tScreenDebugContent.size() > kMaxLines) _tScreenDebugContent.pop_front();

    std::string text;
    for (const std::string& kept : _tScreenDebugContent) text += "\n" + kept;
    _pScreenDebugLogText->setString(std::move(text));
    // Each line restarts the wait, and the full opacity set next undoes a fade that has begun.
    _pScreenDebugLogText->stopAllActions();
    _pScreenDebugLogText->setOpacity(255);
    // The queue is emptied after the fade, so the next line appears without the old ones.
    _pScreenDebugLogText->runAction(act::sequence(act::delay(kLingerSeconds), act::fadeOut(1),
                                                  act::call([this] { _tScreenDebugContent.clear(); })));
}

}  // namespace qm
