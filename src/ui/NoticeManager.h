#pragma once

#include <string>

#include "base/Service.h"
#include "base/Signal.h"

namespace qm {

/// Short notices over every screen. Each removes itself.
class NoticeManager : public Service<NoticeManager> {
public:
    /// Rises for a second.
    void showActionNotice(const std::string& msg);
    /// Fades in and out in the middle of the window.
    void showStaticNotice(const std::string& msg);
    /// Scrolls across the window after a delay, in place of an earlier one.
    void showScrollTipNotice(const std::string& msg, float delayTime, float moveTime);
    /// The tracks carry no description, so this shows nothing.
    void showBackMusicDes(const std::string& musicName, float delayTime, float moveTime) {}

    /// The text of every notice and toast.
    Signal<const std::string&> shown;
};

/// What a toast tells of, when several parts of the game may tell of one fault.
enum class ToastTopic { kNone, kStorage };

/// A toast that stays for three seconds, then rises and fades. One of a topic takes the place of the one of that topic
/// still shown, so that a fault is told once.
void showGameErrorTip(const std::string& text, ToastTopic topic = ToastTopic::kNone);
/// Whether a toast of the topic is still shown.
bool isGameErrorTipShown(ToastTopic topic);

}  // namespace qm
