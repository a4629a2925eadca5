#include "engine/widgets/PageView.h"

#include <algorithm>

namespace qm {
namespace {

/// A release turns to the page nearest to where the content would be after this long at its speed.
constexpr float kLookAheadSeconds = 0.4f;

}  // namespace

void PageView::removeAllPages() {
    getInnerContainer()->removeAllChildren();
    refreshView();
}

void PageView::refreshView() {
    const Size view = getContentSize();
    setInnerContainerSize({view.width * getPageCount(), view.height});
    Vec2 center = view.center();
    for (SceneNode* page : getInnerContainer()->getChildren()) {
        page->setPosition(center);
        center.x += view.width;
    }
    scrollToPage(_nPage, 0);
}

void PageView::scrollToPage(int index, float seconds) {
    _nPage = std::clamp(index, 0, std::max(0, getPageCount() - 1));
    scrollToOffset(_nPage * getContentSize().width, seconds);
}

void PageView::settle(float velocity) {
    const float width = std::max(1.f, getContentSize().width);
    const int nearest = static_cast<int>(std::lround((getOffset() + velocity * kLookAheadSeconds) / width));
    turnTo(std::clamp(nearest, _nPage - 1, _nPage + 1));
}

void PageView::turnWheel(float notches) {
    // One turn of a wheel sends many events; those that arrive while a page is turning belong to it.
    const bool resting = getOffset() == _nPage * getContentSize().width;
    if (resting && notches != 0) turnTo(_nPage + (notches > 0 ? -1 : 1));
}

void PageView::turnTo(int index) {
    const int before = _nPage;
    scrollToPage(index);
    if (const auto listener = _funcTurned; listener && _nPage != before) listener(_nPage);
}

}  // namespace qm
