#pragma once

#include <functional>
#include <string>

// What the older shop and its offers share.

namespace qm {

class Sprite;
class Text;
class Widget;

/// The word library's flag, which picks prices and art.
const std::string& libraryFlag();
/// A price behind the library's currency sign.
std::string olderPriceText(double price);
/// Puts the frame `prefix` + library flag + ".png" on a sprite.
void showLibraryArt(Sprite& sprite, const std::string& prefix);
/// Plays the opening sound, and tells the host and the server log.
void announceShopOpen(const std::string& openWay);
/// Runs the handler on a release, unless the finger has strayed.
void onTapWithoutDrag(Widget& button, std::function<void()> handler);

// The sales package: a one-day offer, timed by the device clock.

bool isSalesPackageActive();
double salesPackagePrice();
/// Writes the time left into a text. Once there is none, it saves the offer as ended and answers false.
bool runSalesCountdown(Text& text);
/// `onDelivered` follows the credit, perhaps much later: bind it to its screen.
void buySalesPackage(std::function<void()> onDelivered);

}  // namespace qm
