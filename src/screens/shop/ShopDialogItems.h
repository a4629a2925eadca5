#pragma once

#include "player/finance/TableShop.h"
#include "ui/Node.h"

// The rows of the older shop. They draw from the shop's sheets.

namespace qm {

/// A coin pack. Argument: id, of a TableShop row.
class ShopDialogItemNode : public WithCsb<Node> {
public:
    ShopDialogItemNode() : WithCsb("ShopDialogItemNode") { _strPicName.clear(); }

    float getWidth() const { return csb().find("Button_bg")->getContentSize().width; }
    float getHeight() const { return csb().find("Button_bg")->getContentSize().height; }

private:
    void initData(const Args& args) override;
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;

    void buy();

    const ShopRow* _pInfo = &TableShop.front();
};

/// The sales package, above the list while the offer runs. The shop updates it.
class LimitedSaleItemNode : public WithCsb<Node> {
public:
    LimitedSaleItemNode() : WithCsb("LimitedSaleItemNode") { _strPicName.clear(); }

    void update(float dt) override;

private:
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;
};

}  // namespace qm
