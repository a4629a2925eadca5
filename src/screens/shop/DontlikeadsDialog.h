#pragma once

#include "ui/Dialog.h"

namespace qm {

/// Points a player who is tired of advertising to the older shop.
class DontlikeadsDialog : public WithCsb<Dialog> {
public:
    DontlikeadsDialog() : WithCsb("DontlikeadsDialog") {}

private:
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;
};

}  // namespace qm
