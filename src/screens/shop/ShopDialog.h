#pragma once

#include "engine/widgets/ScrollView.h"
#include "ui/Dialog.h"

namespace qm {

struct ShopDialogViewCsb : Csb {
    SceneNode* _pImageBg = find("Image_bg");
    Button* _pButtonClose = find<Button>("Image_bg/Button_close");
    ScrollView* _pList = find<ScrollView>("Image_bg/ScrollView_items");
};

/// The older coin shop, with the sales package above its list while that runs.
///
/// Arguments, optional: openWay; desc, which tells whether coins were short.
class ShopDialog : public WithCsb<Dialog, ShopDialogViewCsb> {
public:
    ShopDialog() : WithCsb("ShopDialog") {}

    void update(float dt) override;
    void removeSalesPackageItem();

    /// Closing offers a video for free hints: the player came short of coins and tried to buy none.
    bool _bNeedShowFreeHint = false;

private:
    void initData(const Args& args) override;
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;

    void addPackRows();
    void growList(float points);
    void offerFreeHints();

    std::string _strOpenWay;
    Node* _pSalesPackageItem = nullptr;
};

}  // namespace qm
