#pragma once

#include <deque>
#include <string>

#include "base/Service.h"

namespace qm {

class Label;

/// The on-screen log: the last lines written, at the bottom left above everything.
class LogManager : public Service<LogManager> {
public:
    /// Makes the label, once.
    void openScreenLogText(bool open);
    /// Null while the log is off.
    Label* getScreenDebugLogText() const { return _pScreenDebugLogText; }

private:
    void printScreenLog(const std::string& line);

    Label* _pScreenDebugLogText = nullptr;
    std::deque<std::string> _tScreenDebugContent;
};

}  // namespace qm
