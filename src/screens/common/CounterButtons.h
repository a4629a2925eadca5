#pragma once

#include <string>
#include <string_view>

// What a press on a full screen's coin or money counter opens.

namespace qm {

class SceneNode;
class Widget;

/// Opens the bundle page or the older coin shop, whichever the host asks for. `gototype` tells the latter from where.
void openCoinShop(std::string_view gototype = {});
/// Gives a coin counter its press effect, and a release that sends `event` and opens the shop.
void wireCoinButton(Widget& button, SceneNode& background, std::string event, std::string gototype = {});
/// The same for a money counter. While `dollarIcon` shows, a release sends `event` and opens the cash-out screen;
/// otherwise it opens the diamond exchange on iOS and does nothing elsewhere.
void wireMoneyButton(Widget& button, SceneNode& background, const SceneNode& dollarIcon, std::string event);

}  // namespace qm
