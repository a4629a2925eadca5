#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "screens/legacy/home/SelectRules.h"
#include "ui/Node.h"

// The rows of the level selection. A row's origin is the left end of its top edge.

namespace qm {

struct SelectDialogSectionItemNodeViewCsb : Csb {
    Button* _pButtonLock = find<Button>("Button_bg_lock");
    Button* _pButtonUnlock = find<Button>("Button_bg_unlock");
    Text* _pTextLockTitle = find<Text>("Button_bg_lock/Text_title");
    Text* _pTextUnlockTitle = find<Text>("Button_bg_unlock/Text_title");
    SceneNode* _pSpriteFinish = find("Sprite_finish");
    SceneNode* _pSpriteSpecial = find("Sprite_special");
    Button* _pButtonRetry = find<Button>("Button_retry");
    Button* _pButtonPlay = find<Button>("Button_play");
};

/// The row of a level, which a tap enters. Arguments: id, state ("finish", "wait" or "lock"), quantum.
class SelectDialogSectionItemNode : public WithCsb<Node, SelectDialogSectionItemNodeViewCsb> {
public:
    SelectDialogSectionItemNode() : WithCsb("SelectDialogSectionItemNode") {}

    float getWidth() const { return csb()._pButtonUnlock->getContentSize().width; }
    float getHeight() const { return csb()._pButtonUnlock->getContentSize().height; }

private:
    void initData(const Args& args) override;
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;

    std::shared_ptr<const SectionRow> _pInfo;
    std::string _strState;
    bool _bSpecial = false;
};

struct SelectDialogChapterItemNodeViewCsb : Csb {
    Button* _pButtonLock = find<Button>("Button_bg_lock");
    Button* _pButtonUnlock = find<Button>("Button_bg_unlock");
    Text* _pTextLockTitle = find<Text>("Button_bg_lock/Text_title");
    Text* _pTextLockProgress = find<Text>("Button_bg_lock/Text_progress");
    Text* _pTextUnlockTitle = find<Text>("Button_bg_unlock/Text_title");
    SceneNode* _pSpriteClear = find("Sprite_clear");
    Text* _pTextClear = find<Text>("Text_clear");
    SceneNode* _pSpriteProgressCount = find("Sprite_progress_count");
    Text* _pTextProgressCount = find<Text>("Text_progress_count");
    SceneNode* _pSpriteArrow = find("Sprite_arrow");
};

/// The row of a chapter, with its levels below it while it is open. One row serves many chapters in turn.
class SelectDialogChapterItemNode : public WithCsb<Node, SelectDialogChapterItemNodeViewCsb> {
public:
    SelectDialogChapterItemNode() : WithCsb("SelectDialogChapterItemNode") {}

    /// Shows that chapter, closed.
    void showChapter(std::shared_ptr<const ChapterRow> chapter, const Progress& progress);
    void onTap(std::function<void(int chapterID)> handler);

    /// Slides the levels out; their special forms only if `withSpecialLevels`.
    void showSectionList(bool withSpecialLevels);
    void hideSectionList();
    /// The height that the levels take below the row.
    float getSectionListLength() const { return _nSectionListLength; }
    /// The height of a level's row; 0 while closed.
    float getSectionHeight() const { return _tSectionItems.empty() ? 0 : _tSectionItems.front()->getHeight(); }

    float getWidth() const { return csb()._pButtonUnlock->getContentSize().width; }
    float getHeight() const { return csb()._pButtonUnlock->getContentSize().height; }

private:
    /// The levels have widgets of the same names, so the row's own are reached through "head".
    void initView(const Args&) override { layout()->setName("head"); }

    void addSectionItem(int sectionID, const std::string& state, bool special);

    std::shared_ptr<const ChapterRow> _pInfo;
    int _nProgressSectionNum = 0;
    std::vector<SelectDialogSectionItemNode*> _tSectionItems;
    float _nSectionListLength = 0;
};

}  // namespace qm
