/*
 * Shows one row of the personal center and runs its action. The row's type, handed over as "id",
 * selects an entry of kRowKinds, which supplies picture, label and action, while initView picks
 * the widgets that suit the type. Sound and music rows carry a switch that can be touched directly
 * as well as through the row's button. Both ways meet in onButtonEnterClicked, which redraws the
 * switch from the save.
 */
#include "screens/home/PersonCenterItemNode.h"

#include "data/Language.h"
#include "data/Settings.h"
#include "host/Analytics.h"
#include "host/HelpFunc.h"
#include "player/save/SaveManager.h"
#include "screens/common/AudioSwitches.h"
#include "ui/Effects.h"
#include "ui/EventManager.h"
#include "ui/UIManager.h"

namespace qm {
namespace {

using kType::PersonalItemType;
using TableLanguage::getLanForId;

constexpr int kUpToDateTextId = 51, kNewVersionTextId = 52, kVersionTextId = 54;
/// The switch takes touches this much to the left of where it is drawn.
constexpr float kSwitchTouchShift = 20;

// Passes on the opposite of the saved state. The row reads the save again afterwards, so the
// picture follows what was really stored.
void onSoundSwitchEvent() { switchSound(!SaveManager::getInstance()._strSoundSwitch); }
void onMusicSwitchEvent() { switchMusic(!SaveManager::getInstance()._strMusicSwitch); }
void onButtonLanClicked() { UIManager::getInstance().showDialogByName("LanguageDialog"); }
void onButtonCashOutClicked() { UIManager::getInstance().showDialogByName("Withdrawal"); }
void onButtonPriClicked() { host().openURL(settings().priPolicyUrl); }
void onButtonServClicked() { host().openURL(settings().servPolicyUrl); }
void onButtonFeedBackClicked() { host().openEmail(); }
void onButtonLogoutClicked() { UIManager::getInstance().showDialogByName("LogoutDialog", kZorder::kNoticeLayer); }

void onButtonFbClicked() {
    // Sent before the login begins, so listeners learn of the attempt and not of its outcome.
    EventManager::getInstance().dispatchEvent(kType::kEvent::kPersonFbUpdate);
    host().loginFacebook();
    trackAFB("log_in_facebook", "log_in_facebook");
}

void onButtonUpdateClicked() {
    // Offline, the message appears both as a dialog with a single button and as a tip, and the
    // version answer is skipped.
    if (host().getNetWorkTypeContent() == kType::kNetWorkType::noNet) {
        const std::string text = lang("LANG_NET_ERROR");
        UIManager::getInstance().showDialogByName("AlertDialog", kZorder::kNoticeLayer,
                                                  {{"content", text}, {"singleButton", true}});
        return showGameErrorTip(text);
    }
    // Relies on a flag that was saved earlier; nothing is asked of a server here.
    showGameErrorTip(getLanForId(SaveManager::getInstance()._bHasNewVersion ? kNewVersionTextId : kUpToDateTextId));
}

// The picture name serves twice, as the texture's file name and as the name of the row's layout.
// The label is an id in the language table, so it follows the chosen language.
struct RowKind {
    const char* picture;
    int labelId;
    void (*action)();
};

/// In the order of PersonalItemType.
constexpr std::array<RowKind, 10> kRowKinds{{
    {"personal_sound", 4, onSoundSwitchEvent},
    {"personal_music", 5, onMusicSwitchEvent},
    {"personal_face", 6, onButtonFbClicked},
    {"personal_launcher", 7, onButtonLanClicked},
    {"personal_cash", 10, onButtonCashOutClicked},
    {"personal_privacy", 11, onButtonPriClicked},
    {"personal_terms", 12, onButtonServClicked},
    {"personal_feedback", 13, onButtonFeedBackClicked},
    {"personal_update", 14, onButtonUpdateClicked},
    {"personal_log", 15, onButtonLogoutClicked},
}};

// The types count from 1 and the table from 0: type 1 gives the sound row, type 10 the log-out
// row. Anything outside 1 to 10 would read past the table, so a new type needs its entry at the
// matching place.
const RowKind& kindOf(PersonalItemType type) { return kRowKinds[static_cast<std::size_t>(type) - 1]; }

std::string frameOf(const std::string& picture) { return "PersonalCenterViewRes1/" + picture + ".png"; }

}  // namespace

PersonCenterItemNode::PersonCenterItemNode() : WithCsb("PersonalCenterItem") { _strPicName.clear(); }

void PersonCenterItemNode::initData(const Args& args) { _enterType = args["id"].asEnum(_enterType); }

void PersonCenterItemNode::initView(const Args&) {
    // Depends on sound and music being the first two types; a type placed before them would be
    // drawn as a switch.
    const bool isSwitch = _enterType <= PersonalItemType::musicBtnType;
    const bool isUpdate = _enterType == PersonalItemType::updateBtnType;
    // All rows share their widgets' names; this one tells them apart, as in "personal_sound/enterBtn".
    layout()->setName(kindOf(_enterType).picture);
    csb().enterPic->loadTexture(frameOf(kindOf(_enterType).picture));
    csb().soundPic->setVisible(isSwitch);
    csb().find("arrow")->setVisible(!isSwitch && !isUpdate);
    csb().enterStr->setVisible(!isUpdate);
    csb().updateStr->setVisible(isUpdate);
    csb().versionL->setVisible(isUpdate);
    if (isSwitch) {
        // Ends the button where the switch's touch zone begins, so that one touch cannot toggle
        // twice. With the button starting at 100 and the switch at 500, the width is 500 - 20 -
        // 100 = 380 and the button ends at 480.
        const float upToSwitch =
            csb().soundPic->getBoundingBox().x - kSwitchTouchShift - csb().enterBtn->getBoundingBox().x;
        csb().enterBtn->setContentSize({upToSwitch, csb().enterBtn->getContentSize().height});
    }
    // These two come last because updateLanguage reads the version label's visibility, which is
    // set above.
    updateSoundMusicPic();
    updateLanguage();
}

void PersonCenterItemNode::initContrl(const Args&) {
    listenTo(kType::kEvent::kUpdateLanguage, [this] { updateLanguage(); });
    csb().enterBtn->addTouchEventListener([this](TouchPhase phase) { toolBtnTouchEffect(*layout(), phase); });
    csb().enterBtn->onClick([this] { onButtonEnterClicked(); });
}

bool PersonCenterItemNode::onTouchBegin(const Touch& touch) {
    const Rect box = csb().soundPic->getWorldBoundingBox();
    // Moving the touch right by 20 is the same as moving the zone left: a touch at 480 counts as
    // 500, the switch's left edge.
    if (csb().soundPic->isVisible() && box.contains(touch.location + Vec2{kSwitchTouchShift, 0}))
        onButtonEnterClicked();
    // The switch has already acted on the press, so the touch is not claimed and no later phase is
    // needed.
    return false;
}

void PersonCenterItemNode::onButtonEnterClicked() {
    kindOf(_enterType).action();
    // Runs after the action, so a switch shows its new state. On other rows it only changes a
    // hidden picture.
    updateSoundMusicPic();
}

void PersonCenterItemNode::updateSoundMusicPic() {
    const SaveManager& save = SaveManager::getInstance();
    // Every row but the sound row reads the music flag, which matters only where the switch is
    // visible.
    const bool on = _enterType == PersonalItemType::soundBtnType ? save._strSoundSwitch : save._strMusicSwitch;
    csb().soundPic->loadTexture(frameOf(on ? "ic_music_on" : "ic_music_off"));
}

void PersonCenterItemNode::updateLanguage() {
    const bool french = SaveManager::getInstance()._strLanguageUITypeFlag == "FR";
    // Both labels get the same text, since initView leaves only one of them visible. French is set
    // smaller, 24 instead of 32.
    for (Text* label : {csb().enterStr, csb().updateStr}) {
        label->setFontSize(french ? 24 : 32);
        label->setString(getLanForId(kindOf(_enterType).labelId));
    }
    csb().versionL->setFontSize(french ? 20 : 24);
    // Only the update row shows a version, so the others stop here and do not ask the host for it.
    if (!csb().versionL->isVisible()) return;
    csb().versionL->setString(getLanForId(kVersionTextId) + " " +
                              (isMobilePlatform() ? host().getAppVersion() : settings().APPVersion));
}

}  // namespace qm
