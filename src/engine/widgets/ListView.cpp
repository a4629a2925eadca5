/*
 * Lays the visible items out one after another inside the scroll view's container and scrolls to
 * them by index. The layout is redone as a whole by refreshView.
 */
#include "engine/widgets/ListView.h"

#include <algorithm>

namespace qm {

void ListView::removeAllItems() {
    getInnerContainer()->removeAllChildren();
    refreshView();
}

void ListView::refreshView() {
    std::vector<SceneNode*> items = getItems();
    std::erase_if(items, [](const SceneNode* item) { return !item->isVisible(); });
    const auto lengthOf = [&](const Rect& box) { return isHorizontal() ? box.width : box.height; };

    // With a padding of 10, a gap of 5 and items of 40 and 60, the length is 125 and the middles
    // lie at 30 and 85.
    float length = 2 * _fPadding - (items.empty() ? 0 : _fGap);
    for (const SceneNode* item : items) length += lengthOf(item->getBoundingBox()) + _fGap;
    setInnerContainerSize(isHorizontal() ? Size{length, 0} : Size{0, length});

    // Read back, because the container is never smaller than the view; a short vertical list thus
    // still starts at the top.
    const Size content = getInnerContainerSize();
    float start = _fPadding;
    for (SceneNode* item : items) {
        const Rect box = item->getBoundingBox();
        const float middle = start + lengthOf(box) / 2;
        const Vec2 center =
            isHorizontal() ? Vec2{middle, content.height / 2} : Vec2{content.width / 2, content.height - middle};
        item->moveBy(center - box.center());
        start += lengthOf(box) + _fGap;
    }
}

void ListView::scrollToItem(int index, float seconds) {
    // The index counts hidden items too.
    const std::vector<SceneNode*> items = getItems();
    if (items.empty()) return;
    const Vec2 item = items[std::clamp(index, 0, static_cast<int>(items.size()) - 1)]->getBoundingBox().center();
    const Vec2 middle = getContentSize().center();
    scrollToOffset(isHorizontal() ? item.x - middle.x : getInnerContainerSize().height - item.y - middle.y, seconds);
}

}  // namespace qm
