#pragma once

#include "ui/Dialog.h"

namespace qm {

/// The countdown button of the sales package; hidden while there is no offer. Its owner updates it.
class SalesBoxNode : public WithCsb<Node> {
public:
    SalesBoxNode() : WithCsb("SalesBoxNode") {}

    void update(float) override { procSalesPackageButton(); }

private:
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;

    void procSalesPackageButton();
};

/// The one-day offer. It closes once the package is bought or the time is up.
///
/// Arguments, optional: openWay.
class SalesPackageDialog : public WithCsb<Dialog> {
public:
    SalesPackageDialog() : WithCsb("SalesPackageDialog") {}

    void update(float dt) override;

private:
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;

    Button& buyButton() const { return *csb().find<Button>("Button_buy"); }
    void withdrawOffer();
};

}  // namespace qm
