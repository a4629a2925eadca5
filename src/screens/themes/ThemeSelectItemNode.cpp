/*
 * Builds one theme entry from its arguments and answers its two buttons. initData settles two
 * separate facts, locked and usable, which initView and initContrl turn into pictures, badges and
 * touchability. A tap goes through actOnTap, which prefers a waiting download, then the chosen
 * callback, then the purchase dialog. While _pDownload is set, the theme button is ignored.
 */
#include "screens/themes/ThemeSelectItemNode.h"

#include "base/Lists.h"
#include "player/save/SaveManager.h"
#include "screens/themes/ThemeSwitch.h"
#include "ui/Effects.h"
#include "ui/UIManager.h"

namespace qm {

void ThemeSelectItemNode::initData(const Args& args) {
    const SaveManager& save = SaveManager::getInstance();
    _pInfo = &TableThemesInfo::get(args["id"].asInt());
    _funcChosen = args["callBack"].asCallback();
    _bIsLocked = !contains(save._tUnlockedThemeIDs, _pInfo->ID);
    // Independent of the lock: a free theme whose ID is not among the unlocked ones is usable and
    // still locked, so it shows the lock but no buy badge.
    _bIsUsable = _pInfo->GetWayInfo.way == ThemeWay::kFree || save.isThemeGot(_pInfo->ID);
    setName(fmt::format("theme_{}", _pInfo->ID));
}

void ThemeSelectItemNode::initView(const Args&) {
    Button& button = *csb()._pButtonTheme;
    button.loadTexture(_bIsLocked ? _pInfo->ButtonDisableRes() : _pInfo->ButtonNormalRes());
    button.loadTexturePressed(_bIsLocked ? _pInfo->ButtonDisableRes() : _pInfo->ButtonPressRes());
    if (!_bIsLocked) showThemeName(button.getTitleLabel(), *_pInfo);
    csb()._pSpriteLock->setVisible(_bIsLocked);
    csb()._pBuyBadge->setVisible(!_bIsUsable);
    const bool isGift = _pInfo->GetWayInfo.way == ThemeWay::kGiven;
    // Both icons sit inside the badge, so this choice is seen only while the theme is not usable.
    csb()._pBuyBadge->find("gift")->setVisible(isGift);
    csb()._pBuyBadge->find("coin")->setVisible(!isGift);
}

void ThemeSelectItemNode::initContrl(const Args&) {
    csb()._pButtonTheme->addTouchEventListener([this](TouchPhase phase) { onButtonThemeTouched(phase); });
    csb()._pButtonTheme->setTouchEnabled(!_bIsLocked);
    csb()._pButtonDownload->onClick([this] { startDownload(); });
}

void ThemeSelectItemNode::onButtonThemeTouched(TouchPhase phase) {
    if (isDownloading()) return;
    // The list cancels a press that turns into a drag: that one does not act, but still clicks.
    if (phase == TouchPhase::kEnded && !isDragging()) actOnTap();
    if (phase == TouchPhase::kEnded || phase == TouchPhase::kCancelled) playSound(strSoundButton1);
}

void ThemeSelectItemNode::actOnTap() {
    // The button's visibility doubles as the state "pack still to be fetched", and it outranks
    // _bIsUsable.
    if (csb()._pButtonDownload->isVisible()) return startDownload();
    if (_bIsUsable) return _funcChosen();
    UIManager::getInstance().showDialogByName("ThemePurchaseDetailDialog", kZorder::kNormalDialog,
                                              {{"id", _pInfo->ID}});
}

void ThemeSelectItemNode::startDownload() {
    csb()._pImageLoading->setVisible(true);
    csb()._pLoadingBar->setPercent(0);
    csb()._pButtonDownload->setVisible(false);
    // The callbacks capture this, so the entry owns the download and onClose drops it.
    _pDownload = std::make_unique<ThemePackDownload>(
        _pInfo->ID, [this](int percent) { showProgress(percent); },
        [this](bool installed) { onDownloadFinished(installed); });
}

void ThemeSelectItemNode::showProgress(int percent) {
    LoadingBar& bar = *csb()._pLoadingBar;
    bar.setPercent(static_cast<float>(percent));
    csb()._pLoadingLight->setVisible(true);
    // On a bar 200 wide, 25 percent puts the light at x = 50, the end of the filled part.
    csb()._pLoadingLight->setPositionX(bar.getContentSize().width * bar.getPercent() / 100);
}

void ThemeSelectItemNode::onDownloadFinished(bool installed) {
    // Clearing the pointer makes isDownloading false, so the theme button answers again.
    cancelDownload();
    csb()._pImageLoading->setVisible(false);
    csb()._pLoadingLight->setVisible(false);
    csb()._pButtonDownload->setVisible(!installed);
}

}  // namespace qm
