#pragma once

#include "engine/widgets/ScrollView.h"

namespace qm {

/// Pages side by side, each as large as the view, which always comes to rest on one. Pages count from 0.
class PageView : public ScrollView {
public:
    PageView() { setHorizontal(true); }

    /// Puts the node's anchor in the middle of a new last page.
    template <class T>
    T* addPage(std::unique_ptr<T> page) {
        T* added = getInnerContainer()->addChild(std::move(page));
        refreshView();
        return added;
    }

    void removeAllPages();
    int getPageCount() const { return static_cast<int>(getInnerContainer()->getChildrenCount()); }
    /// Places the pages again, after the view was resized.
    void refreshView();

    /// The page that the view rests on or is heading for.
    int getCurrentPageIndex() const { return _nPage; }
    /// Does not call the listener.
    void scrollToPage(int index, float seconds = 0.3f);
    /// Hears the new page when the player turns to another.
    void onPageTurned(std::function<void(int index)> listener) { _funcTurned = std::move(listener); }

protected:
    void settle(float velocity) override;
    void turnWheel(float notches) override;

private:
    void turnTo(int index);

    std::function<void(int)> _funcTurned;
    int _nPage = 0;
};

}  // namespace qm
