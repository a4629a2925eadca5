/*
 * Rolls two lines of names through a clipped band, one line half a cycle behind the other. Each
 * roll ends by putting its line back below the band with the next name, and a repeating schedule
 * starts the next roll. Both lines draw from one counter, so they take turns through the list.
 */
#include "screens/home/CashBroadcast.h"

#include "data/Language.h"
#include "engine/gfx/ClippingNode.h"
#include "engine/scene/Action.h"
#include "flow/SceneManager.h"
#include "host/VisibleRect.h"
#include "ui/Effects.h"

namespace qm {
namespace {

constexpr int kLineTextId = 79;
constexpr float kRowHeight = 46;
constexpr float kIconDistance = 36;
constexpr float kRiseSeconds = 1;
constexpr float kHoldSeconds = 2;
constexpr float kTurnSeconds = kRiseSeconds + kHoldSeconds;

}  // namespace

CashBroadcast::CashBroadcast() : WithCsb("CashBroadcast") { _strPicName.clear(); }

std::unique_ptr<SceneNode> CashBroadcast::createMasked() {
    auto mask = std::make_unique<ClippingNode>();
    mask->setName("CashBroadcast");
    // Relies on create having run initView, since _broadCastBg is null until then.
    mask->setClippingRect(mask->addChild(create<CashBroadcast>())->_broadCastBg->getBoundingBox());
    return mask;
}

void CashBroadcast::initView(const Args&) {
    _broadCastBg = csb().find("broadCastBg");
    _broadCastBg->setContentSize({cst::VisibleRect::width(), _broadCastBg->getContentSize().height});
    // takeNextName indexes the list without a check for emptiness, so no line may start without
    // names.
    if (SceneManager::getInstance().getCashBroadNameArr().empty()) return;
    startLine("NodeBroad1", "broadDes1", "ic_carousel_money_5", 0);
    startLine("NodeBroad2", "broadDes2", "ic_carousel_money_4", kTurnSeconds);
}

void CashBroadcast::startLine(const char* holder, const char* text, const char* icon, float delay) {
    const Line line{csb().find(holder), csb().find<Text>(text)};
    takeNextName(line);
    // Measured before the box is widened below. A width of 200 puts the icon at 136 and makes the
    // box 218 wide.
    const float width = line.text->getContentSize().width;
    csb().find(icon)->setPositionX(width / 2 + kIconDistance);
    // The icon stays where it is, so a longer name must shrink to keep clear of it.
    line.text->setContentSize({width + kIconDistance / 2, kRowHeight});
    roll(line, delay);
    // A cycle is 6 seconds. The first line leaves from second 3 to 4 while the second rises; the
    // second leaves from 6 to 7 while the first rises again. The second line's new roll overlaps
    // its old one only during the new delay.
    scheduleRun(
        *this, [this, line, delay] { roll(line, delay); }, 2 * kTurnSeconds);
}

void CashBroadcast::roll(Line line, float delay) {
    line.holder->runAction(act::sequence(act::delay(delay), act::moveTo(kRiseSeconds, {0, 0}), act::delay(kHoldSeconds),
                                         act::moveTo(kRiseSeconds, {0, kRowHeight}),
                                         act::call([this, line] { takeNextName(line); })));
}

void CashBroadcast::takeNextName(Line line) {
    const auto& names = SceneManager::getInstance().getCashBroadNameArr();
    if (_nNextName >= names.size()) _nNextName = 0;
    line.holder->setPositionY(-kRowHeight);
    line.text->setString(names[_nNextName++] + " " + TableLanguage::getLanForId(kLineTextId));
}

}  // namespace qm
