#pragma once

#include "flow/ScreenRoles.h"

namespace qm {

struct DroneMoment;

/// Sends the drones of one level. It shows nothing itself.
class UAV : public WithCsb<Layer>, public WrongWordCounter {
public:
    UAV() : WithCsb("UAV") {}

    void addError() override;

private:
    void initData(const Args& args) override;
    void initView(const Args& args) override;

    void scheduleF();
    DroneMoment moment() const;

    int _nLevel = 0;
};

/// Whether a drone, one of its dialogs, a tool's overlay or the level result is up.
bool isPropsOrUAVShowing();

}  // namespace qm
