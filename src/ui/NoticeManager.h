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

/// A toast that stays for three seconds, then rises and fades.
void showGameErrorTip(const std::string& text);

}  // namespace qm
