#pragma once

#include <map>
#include <vector>

#include "engine/widgets/ScrollView.h"
#include "screens/legacy/home/SelectDialogItems.h"
#include "ui/Dialog.h"

namespace qm {

struct SelectDialogViewCsb : Csb {
    Text* _pTextTitle = find<Text>("Image_bg/Text_title");
    Button* _pButtonClose = find<Button>("Button_close");
    ScrollView* _pScrollView = find<ScrollView>("ScrollView_items");
};

/// The level selection: a list of the chapters, one of which may be open to show its levels.
///
/// It is cached: closing hides it, and showCachedDialogByName shows it again with the present progress. There are some
/// two hundred chapters, so only those in view and the open one have a row; a row that scrolls out is used again.
class SelectDialog : public WithCsb<Dialog, SelectDialogViewCsb> {
public:
    SelectDialog() : WithCsb("SelectDialog") { _bIsCache = true; }

private:
    using ChapterItem = SelectDialogChapterItemNode;

    void initData(const Args& args) override;
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;

    void showStartAni() override;
    void showEndAni() override { closeOver(); }
    void closeOver() override;
    void refreshCachedView() override;

    void onChapterTapped(int chapterID);
    /// Opens one chapter's list in place of another's; 0 opens none.
    void openChapter(int chapterID, bool withSpecialLevels);
    /// Scrolls to a chapter's row, or to one of its levels, counted from 1.
    void scrollToChapterSection(int chapterID, int sectionIndex = 0);

    /// Gives a row to each chapter in view, and places the rows.
    void refreshScrollView();
    /// Null for a chapter that the table lacks.
    ChapterItem* itemFor(int chapterID);
    ChapterItem* takeSpareItem();
    void keepAsSpare(ChapterItem& item);
    /// From the top of the content to the top of a chapter's row.
    float depthOf(int chapterID) const;

    Progress _tProgress;
    int _nChapterCount = 0;
    int _nCurOpenedChapterID = 0;
    float _fRowHeight = 0;
    float _fOpenListLength = 0;
    std::map<int, ChapterItem*> _tChapterItems;
    std::vector<ChapterItem*> _tSpareItems;
};

}  // namespace qm
