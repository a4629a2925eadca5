/*
 * Keeps a signal for each event name, with the listeners keyed by their host. dispatchEvent looks
 * the name up and emits before it returns; the Director's foreground signal is fed into the same
 * path.
 */
#include "ui/EventManager.h"

#include "data/Types.h"
#include "engine/scene/Director.h"

namespace qm {

EventManager::EventManager() {
    Director::getInstance().enteredForeground.connect(*this, [this] { dispatchEvent(kFrontBackEvent::front_event); });
}

void EventManager::addEventListener(const std::string& evtName, const Owner& hostObj, Callback callBackFunc) {
    // The index creates the signal for a name's first listener. A second callback from the same
    // host is dropped, not swapped in.
    if (!checkAdded(evtName, hostObj)) _tListeners[evtName].connect(hostObj, std::move(callBackFunc));
}

bool EventManager::checkAdded(const std::string& evtName, const Owner& hostObj) const {
    const auto entry = _tListeners.find(evtName);
    return entry != _tListeners.end() && entry->second.isConnected(hostObj);
}

void EventManager::removeEventListenersByHostObj(const Owner& hostObj) {
    for (auto& [name, listeners] : _tListeners) listeners.disconnect(hostObj);
}

void EventManager::dispatchEvent(const std::string& evtName, const Value& datas) const {
    if (const auto entry = _tListeners.find(evtName); entry != _tListeners.end()) entry->second.emit(datas);
}

}  // namespace qm
