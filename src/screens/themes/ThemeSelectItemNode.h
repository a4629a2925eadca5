#pragma once

#include <functional>
#include <memory>

#include "data/themes/TableThemesInfo.h"
#include "engine/widgets/LoadingBar.h"
#include "flow/ThemePackDownload.h"
#include "ui/Node.h"

namespace qm {

struct ThemeSelectItemNodeViewCsb : Csb {
    SceneNode* _pImageThemeBg1 = find("Image_theme_bg_1");
    Button* _pButtonTheme = find<Button>("Button_theme_2");
    SceneNode* _pSpriteLock = find("Sprite_lock");
    SceneNode* _pBuyBadge = find("Theme_jiaobiao02");
    SceneNode* _pImageLoading = find("Image_loading");
    LoadingBar* _pLoadingBar = find<LoadingBar>("LoadingBar_1");
    SceneNode* _pLoadingLight = find("Loading_light");
    Button* _pButtonDownload = find<Button>("Button_download");
};

/// One entry of the theme list, named "theme_" and its ID. It draws from the list's sheets.
///
/// Arguments: id, and callBack, which hears a tap on a theme that the player may use.
class ThemeSelectItemNode : public WithCsb<Node, ThemeSelectItemNodeViewCsb> {
public:
    ThemeSelectItemNode() : WithCsb("ThemeSelectItemNode") {}

    int getThemeID() const { return _pInfo->ID; }
    Size getEntrySize() const { return csb()._pImageThemeBg1->getContentSize(); }

    /// Fetches the theme's pack, with a progress bar; after a failure the entry offers to try again.
    void startDownload();
    void cancelDownload() { _pDownload.reset(); }

private:
    void initData(const Args& args) override;
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;
    void onClose() override { cancelDownload(); }

    void onButtonThemeTouched(TouchPhase phase);
    void actOnTap();
    void showProgress(int percent);
    void onDownloadFinished(bool installed);
    bool isDownloading() const { return _pDownload != nullptr; }

    const ThemeInfo* _pInfo = nullptr;
    Callback _funcChosen;
    bool _bIsLocked = false;
    bool _bIsUsable = false;  ///< Free or owned.
    std::unique_ptr<ThemePackDownload> _pDownload;
};

}  // namespace qm
