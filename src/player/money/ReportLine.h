#pragma once

#include <functional>
#include <utility>

namespace qm {

/// Reports of one kind go one at a time, the newest next, so that an older one never overtakes a newer one: the
/// backend keeps what it heard last. While one is under way, whatever becomes owed waits, and goes once it is
/// answered. The owner says what is owed and may go now, sends it, and calls back when its reply has been read.
class ReportLine {
public:
    /// Sends the report owed now, if one is and may go, and calls `answered` once its reply has been read; false when
    /// nothing went.
    using SendNext = std::function<bool(std::function<void()> answered)>;

    explicit ReportLine(SendNext sendNext) : _sendNext(std::move(sendNext)) {}

    /// Sends what is owed now, or once the report under way is answered.
    void send() {
        if (_bUnderWay) return;
        _bUnderWay = true;
        const bool isSent = _sendNext([this] {
            _bUnderWay = false;
            send();
        });
        // When one went, its reply may have been read already, and what was owed then sent: the answer decides.
        if (!isSent) _bUnderWay = false;
    }

private:
    SendNext _sendNext;
    /// From the asking to the reading of its reply; also while the owner decides, so that what it does then does not
    /// send a second. What the owner must know of the report under way (to whom, for its save) it keeps itself.
    bool _bUnderWay = false;
};

}  // namespace qm
