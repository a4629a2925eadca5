#pragma once

#include <string>
#include <string_view>

#include "data/Types.h"
#include "engine/scene/Geometry.h"

// The currency counters and the other things that the full screens have in common. The widgets are the screen's own;
// assets/layouts/_topBar.json has templates for them.

namespace qm {

class Label;
class SceneNode;
class Widget;

/// Writes a balance as a plain number.
void showBalance(Label& label, kType::kFinance kind);

/// Whether money shows as dollars rather than as diamonds.
bool isCashMode();
/// Shows the icon of the present mode and hides the other.
void showMoneyIcon(SceneNode& dollar, SceneNode& diamond);

/// The energy count: alone while full, and beside the countdown to the next point otherwise.
struct EnergyCounter {
    Label* full;
    Label* partial;
    Label* countdown;

    /// Cheap enough for every frame: a text is laid out only when it changes.
    void refresh() const;
};

/// Opens the bundle page or the older coin shop, whichever the host asks for. `gototype` tells the latter from where.
void openCoinShop(std::string_view gototype = {});
/// Gives a coin counter its press effect, and a release that sends `event` and opens the shop.
void wireCoinButton(Widget& button, SceneNode& background, std::string event, std::string gototype = {});
/// The same for a money counter. While `dollarIcon` shows, a release sends `event` and opens the cash-out screen;
/// otherwise it opens the diamond exchange on iOS and does nothing elsewhere.
void wireMoneyButton(Widget& button, SceneNode& background, const SceneNode& dollarIcon, std::string event);

/// Points by which whatever hangs from the top edge moves down: 0 without a notch.
float notchOffset();
/// Shows or hides the banner, and answers the points by which whatever stands on the bottom edge moves up.
float showBannerAndGetLift();

// Points of a node's content, on the screen.
Vec2 centerOnScreen(const SceneNode& node);
Vec2 bottomCenterOnScreen(const SceneNode& node);

/// Offers the energy that was earned while away, if there is any, and stamps the present moment. The offer's icons fly
/// to `energyIcon`, which may be null.
void offerOfflineEnergy(const SceneNode* energyIcon);

/// A share button's release. In cash mode and on the desktop it enters the share session, with the argument
/// "shareReturnType" for the way back; otherwise it opens the host's share sheet.
void openShare(kType::kSession shareReturnType);

/// Keeps the host's small-cash reminder on for as long as the level to be played is an early one.
void updateCashReminder(int levelNumber);

/// Credits what the offer wall has paid; call it each frame. `page` begins the events' names: "home" or "play".
void pollOfferWall(std::string_view page);

}  // namespace qm
