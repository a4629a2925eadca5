#pragma once

#include <functional>
#include <map>
#include <string>

#include "base/Service.h"
#include "base/Signal.h"
#include "base/Value.h"

namespace qm {

/// Carries named events, at once, from where something happened to whoever shows it.
class EventManager : public Service<EventManager> {
public:
    /// Also passes the return to the foreground on, as kFrontBackEvent::front_event.
    EventManager();

    /// The callback may take the event's data. A host has one listener for a name, the first, which goes with the host.
    void addEventListener(const std::string& evtName, const Owner& hostObj, Callback callBackFunc);
    bool checkAdded(const std::string& evtName, const Owner& hostObj) const;

    void removeEventListenersByHostObj(const Owner& hostObj);
    void removeEventListenersByEvtName(const std::string& evtName) { _tListeners.erase(evtName); }
    void removeAllEventListeners() { _tListeners.clear(); }

    /// An event that nobody listens to is dropped.
    void dispatchEvent(const std::string& evtName, const Value& datas = {}) const;

private:
    std::map<std::string, Signal<const Value&>> _tListeners;
};

}  // namespace qm
