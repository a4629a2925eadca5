/*
 * Shows one theme, and either sells it for coins or names the login day on which it is given.
 * initData picks the theme, and its GetWayInfo decides which of the two forms initView shows. A
 * purchase takes the coins, records the theme as owned, logs both, selects the theme and closes
 * the dialog.
 */
#include "screens/themes/ThemePurchaseDetailDialog.h"

#include "base/Strings.h"
#include "data/TableDailyBonus.h"
#include "flow/GamingManager.h"
#include "player/finance/FinanceManager.h"
#include "player/net/LogRecords.h"
#include "player/save/SaveManager.h"
#include "screens/themes/ThemeSwitch.h"
#include "ui/Effects.h"

namespace qm {
namespace {

constexpr int kFirstSoldTheme = 5;

// French has its own endings for two days: 7 gives "7ème" and 28 gives "28e". Any other day or
// language gives the bare number, such as "14".
std::string giftDayText(int themeID) {
    const int day = findThemeGiftDay(themeID);
    const bool isFrench = SaveManager::getInstance()._strLanguageLibTypeFlag == "FR";
    if (isFrench && day == 7) return "7ème";
    if (isFrench && day == 28) return "28e";
    return std::to_string(day);
}

void logPurchase(int themeID, int price) {
    // A purchase made outside a level is logged with level 0. The spent coins and the bought theme
    // are two records sent in one post.
    const auto& level = GamingManager::getInstance()._pSectionInfo;
    postLogMulti(
        {logRecord(kType::kProtoHead::CostCoin, {level ? level->ID : 0, kType::kCostCoinType::buyTheme, price}),
         logRecord(kType::kProtoHead::BuyTheme, {themeID, price})});
}

}  // namespace

void ThemePurchaseDetailDialog::initData(const Args& args) {
    _pInfo = &TableThemesInfo::get(args["id"].asInt(kFirstSoldTheme));
}

void ThemePurchaseDetailDialog::initView(const Args&) {
    const ThemeWayInfo& terms = _pInfo->GetWayInfo;
    // Exactly one of the coin button and the gift text is visible, by this flag.
    const bool isGift = terms.way == ThemeWay::kGiven;
    csb()._pTextName->setString(themeName(*_pInfo));
    csb()._pPreview->loadTexture(fmt::format("ThemePurchaseDetailDialogViewRes1/preview{}.png", _pInfo->ID));
    // A former price of 0 means that there is none to show.
    csb()._pFormerPrice->setVisible(terms.oriPrice > 0);
    csb()._pTextFormerPrice->setString(std::to_string(terms.oriPrice));
    csb()._pButtonCoin->setVisible(!isGift);
    // The blanks leave room for the coin.
    csb()._pButtonCoin->setTitleText(fmt::format("     {}", terms.curPrice));
    csb()._pTextDesc->setVisible(isGift);
    csb()._pTextDesc->setString(mstr(lang("LANG_TITLE_THEME_PREVIEW_DESC"), {{"str1", giftDayText(_pInfo->ID)}}));
}

void ThemePurchaseDetailDialog::initContrl(const Args&) {
    csb()._pButtonCoin->onClick([this] { onButtonCoinClicked(); });
    csb()._pButtonClose->onClick([this] { close(); });
    playSound(strSoundOpenWindow);
}

void ThemePurchaseDetailDialog::onButtonCoinClicked() {
    FinanceManager& finance = FinanceManager::getInstance();
    const int price = _pInfo->GetWayInfo.curPrice;
    // Must stay ahead of the lines below, which take the coins and grant the theme without a test
    // of their own. It also stops a second tap from paying twice once the dialog is closing.
    if (isClosing() || !finance.isEnoughForCost(kType::kFinance::kCoin, price)) return;

    finance.subValueByFinanceType(kType::kFinance::kCoin, price);
    // Ownership is saved before selectTheme, so the theme already belongs to the player when it is
    // selected.
    SaveManager::getInstance().addThemeGot(_pInfo->ID);
    logPurchase(_pInfo->ID, price);
    selectTheme(_pInfo->ID);
    close();
}

// Shared by the close button and a finished purchase. Both buttons are turned off so that neither
// reacts while the dialog is on its way out.
void ThemePurchaseDetailDialog::close() {
    closeSelf();
    csb()._pButtonCoin->setTouchEnabled(false);
    csb()._pButtonClose->setTouchEnabled(false);
    playSound(strSoundCloseWindows);
}

}  // namespace qm
