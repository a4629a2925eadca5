/*
 * Fills in the banner's texts, then slides it in, holds it and slides it out, after which it
 * closes itself.
 */
#include "screens/play/board/ChapterTipsLayer.h"

#include "data/Language.h"
#include "flow/GamingManager.h"
#include "host/VisibleRect.h"
#include "player/save/SaveManager.h"
#include "screens/common/TopBar.h"

namespace qm {
namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kHoldSeconds = 3;

}  // namespace

void ChapterTipsLayer::initView(const Args& args) {
    using TableLanguage::getLanForId;
    const SaveManager& save = SaveManager::getInstance();
    // The current chapter's level count is the default for the argument.
    const int levels = args[1].asInt(GamingManager::getInstance().getChapterLevelCount(save._nCurChapterID));
    csb().text1->setString(getLanForId(33) + " " + std::to_string(levels) + " " + getLanForId(63));
    csb().text2->setString(getLanForId(64));

    showMoneyIcon(*csb().moneyImg, *csb().diamondImg);
    csb().container->moveBy({0, -notchOffset()});
}

void ChapterTipsLayer::initContrl(const Args&) {
    // The banner takes no touches itself.
    touchListener().enabled = false;
    // Both slides reuse the present height, so the shift for the notch survives and the motion is
    // purely horizontal. From start to closing it takes 0.5 + 3 + 0.5 = 4 seconds.
    const float y = csb().container->getPosition().y;
    csb().container->runAction(act::sequence(act::moveTo(kSlideSeconds, {0, y}), act::delay(kHoldSeconds),
                                             act::moveTo(kSlideSeconds, {-cst::VisibleRect::width(), y}),
                                             act::call([this] { closeSelf(); })));
}

}  // namespace qm
