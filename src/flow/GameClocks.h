#pragma once

#include <string>
#include <vector>

#include "data/Defs.h"

namespace qm {

/// What happens as time passes, whatever the session: energy comes back, countdowns run, the record is uploaded.
class GameClocks {
public:
    void update(float dt);
    const std::vector<std::string>& names() const { return _cashBroadNameArr; }

private:
    void tickSecond();
    void drawNames();

    double _t = 0;
    double _synTime = 0;
    double off_time = 0;
    double cashTime = CashTimeBroadcast;
    std::vector<std::string> _cashBroadNameArr;
};

}  // namespace qm
