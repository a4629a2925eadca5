/*
 * Builds the views for the host's sheets and its banner from layouts and adds them to the current
 * scene. A table gives each kind of sheet its texts, its icon and its set of buttons.
 * addSheetView() fills one shared layout from the matching row and reports taps through onChoice;
 * it neither removes the view nor remembers the choice, which is left to the caller.
 */
#include "host/desktop/SheetViews.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/gfx/SpriteFrameCache.h"
#include "engine/layout/LayoutCache.h"
#include "engine/layout/LayoutNode.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/Text.h"

namespace qm {

namespace {

/// Above every z-order of the game's.
constexpr int kBannerZOrder = 2'000'000;
// One above the banner, so that a sheet covers it.
constexpr int kSheetZOrder = kBannerZOrder + 1;

struct SheetLook {
    SheetKind kind;
    /// The texts are HOST_<topic>_TITLE, _TEXT and, for a sheet with a choice, _ACCEPT and _DECLINE.
    const char* topic;
    // A file name without its extension. Kinds may share one, as both lucky card sheets do.
    const char* icon;
    bool hasChoice;
};

// Every SheetKind needs a row here, because addSheetView() uses the search result without checking
// that one was found.
constexpr SheetLook kLooks[] = {
    {SheetKind::kVideo, "VIDEO", "video", true},
    {SheetKind::kPurchase, "PURCHASE", "purchase", true},
    {SheetKind::kFacebook, "FACEBOOK", "account", true},
    {SheetKind::kShare, "SHARE", "share", true},
    {SheetKind::kLuckyCard, "LUCKY", "lucky", true},
    {SheetKind::kOfferWall, "OFFERS", "offers", true},
    {SheetKind::kExit, "EXIT", "exit", true},
    {SheetKind::kInterstitial, "ADVERT", "advert", false},
    {SheetKind::kLuckyCardLater, "LUCKY_LATER", "lucky", false},
    {SheetKind::kOfferWallLater, "OFFERS_LATER", "offers", false},
    {SheetKind::kMail, "MAIL", "mail", false},
    {SheetKind::kStorePage, "STORE_PAGE", "rating", false},
    {SheetKind::kSystemSettings, "SETTINGS", "bell", false},
};

// For kLuckyCardLater and "TITLE" the key is HOST_LUCKY_LATER_TITLE.
std::string textOf(const SheetLook& look, std::string_view part) {
    return LayoutCache::getInstance().translate(fmt::format("HOST_{}_{}", look.topic, part));
}

// The name selects the layout and also becomes the node's name: "HostSheet" loads
// HostSheetView.csb.
SceneNode* addToScene(const std::string& name, int zOrder) {
    SpriteFrameCache::getInstance().addSpriteFramesWithFile("HostSheetViewRes1.plist");
    SceneNode* view = Director::getInstance().getScene().addChild(loadLayout(name + "View.csb"), zOrder);
    view->setName(name);
    view->setPosition(getWinSize().center());
    return view;
}

}  // namespace

SceneNode* addSheetView(SheetKind kind, const std::string& detail, std::function<void(bool)> onChoice) {
    const SheetLook& look = *std::ranges::find(kLooks, kind, &SheetLook::kind);
    SceneNode* view = addToScene("HostSheet", kSheetZOrder);
    view->find<Text>("Text_title")->setString(textOf(look, "TITLE"));
    view->find<Text>("message")->setString(textOf(look, "TEXT"));
    view->find<Text>("detail")->setString(detail);
    view->find<ImageView>("icon")->loadTexture(fmt::format("HostSheetViewRes1/{}.png", look.icon));
    // The layout is shared, so parts that a kind does not use are hidden, not absent. Only a video
    // is given progress later.
    view->find("progress")->setVisible(kind == SheetKind::kVideo);

    view->find("choices")->setVisible(look.hasChoice);
    view->find("close")->setVisible(!look.hasChoice);
    // Sheets without a choice have no such texts to look up.
    if (look.hasChoice) {
        view->find<Button>("accept")->setTitleText(textOf(look, "ACCEPT"));
        view->find<Button>("decline")->setTitleText(textOf(look, "DECLINE"));
    }
    // The handlers are set for every kind, since visibility alone decides which buttons can be
    // reached. Closing reports false, just like declining. Repeated taps call onChoice again;
    // StandInSheets keeps the first answer.
    view->find<Button>("accept")->onClick([onChoice] { onChoice(true); });
    for (const char* name : {"decline", "close"}) view->find<Button>(name)->onClick([onChoice] { onChoice(false); });
    return view;
}

void setSheetProgress(SceneNode& sheet, float progress) {
    // The bar counts in percent: 4 of a video's 8 seconds arrive as 0.5 and become 50.
    sheet.find<LoadingBar>("progress/bar")->setPercent(100 * progress);
}

SceneNode* addBannerView() { return addToScene("HostBanner", kBannerZOrder); }

}  // namespace qm
