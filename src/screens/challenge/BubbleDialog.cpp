/*
 * Fits the prince's speech bubble to each line of text and replays its timeline, which rests
 * paused until the first line.
 */
#include "screens/challenge/BubbleDialog.h"

namespace qm {
namespace {

constexpr float kPadding = 40;

}  // namespace

void BubbleDialog::initView(const Args&) {
    touchListener().enabled = false;
    csb().timeline().pause();
}

Size BubbleDialog::say(const std::string& text) {
    // The text is set first, because its new width decides the bubble's: a text 160 wide gives
    // 200, with the tail at -100.
    csb()._pTextBubbleDialog->setString(text);
    const Size size{csb()._pTextBubbleDialog->getContentSize().width + kPadding,
                    csb()._pImgBGBubbleDialog->getContentSize().height};
    csb()._pImgBGBubbleDialog->setContentSize(size);
    csb()._pTail->setPositionX(-size.width / 2);
    csb().timeline().gotoFrameAndPlay(0, false);
    return size;
}

}  // namespace qm
