#pragma once

#include "engine/widgets/ScrollView.h"

namespace qm {

/// A scroll view that lines its items up by their sizes, centred across it. Hidden items take no room.
class ListView : public ScrollView {
public:
    template <class T>
    T* pushBackItem(std::unique_ptr<T> item) {
        T* added = getInnerContainer()->addChild(std::move(item));
        refreshView();
        return added;
    }

    /// For an item that does not tell its size, such as a node that holds a layout around its origin.
    template <class T>
    T* pushBackItem(std::unique_ptr<T> item, Size size) {
        auto cell = std::make_unique<SceneNode>();
        cell->setContentSize(size);
        item->setPosition(size.center());
        T* added = cell->addChild(std::move(item));
        pushBackItem(std::move(cell));
        return added;
    }

    void removeAllItems();
    std::vector<SceneNode*> getItems() const { return getInnerContainer()->getChildren(); }

    void setItemsMargin(float gap) { _fGap = gap; }
    /// The room before the first item and after the last.
    void setPadding(float padding) { _fPadding = padding; }
    /// Lines the items up again, after one was resized, hidden or removed.
    void refreshView();
    /// Brings the item of that index, from 0, as near to the middle as the content allows.
    void scrollToItem(int index, float seconds = 0);

private:
    float _fGap = 0;
    float _fPadding = 0;
};

}  // namespace qm
