#pragma once

#include "ui/Dialog.h"

namespace qm {

/// The older tutorial, on a single page. No screen opens it.
class HowToPlay : public WithCsb<Dialog> {
public:
    HowToPlay() : WithCsb("HowToPlay") {}

private:
    void initContrl(const Args& args) override;
};

}  // namespace qm
