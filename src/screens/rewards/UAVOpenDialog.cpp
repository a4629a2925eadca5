/*
 * Plays the opening of a drone's box and offers its prize for a video. The lid lifts, three cards
 * are dealt, and only then do the controls appear. A press starts the video wait, which update()
 * polls until it has an outcome; showReward() then replaces this dialog with UAVReward. The cards
 * are only a display, since UAVReward draws the prize itself.
 */
#include "screens/rewards/UAVOpenDialog.h"

#include "base/Random.h"
#include "data/Language.h"
#include "host/Analytics.h"
#include "player/save/SaveManager.h"
#include "player/user/TimeManager.h"
#include "screens/rewards/DronePrizeRules.h"
#include "screens/rewards/DroneRules.h"
#include "screens/rewards/UAVReward.h"
#include "ui/Effects.h"
#include "ui/UIManager.h"

namespace qm {
namespace {

constexpr int kTitleText = 38;

// The reveal, in seconds from the moment the dialog is built.
constexpr float kLidAt = 0.5f;
// The lid starts at 0.5 and makes two moves of 0.4, so it is gone at 1.3, just as the first card
// leaves. A change to either of those times has to be carried over here.
constexpr float kFirstCardAt = 1.3f;
constexpr float kCardGap = 0.1f;
constexpr float kMoveSeconds = 0.4f;

}  // namespace

void UAVOpenDialog::initView(const Args&) {
    csb().Text_3->setString(TableLanguage::getLanForId(kTitleText) + ":");
    showControls(false);
    liftLid();
    dealCards();
}

void UAVOpenDialog::initContrl(const Args&) {
    _tVideo.setFace(csb().img_loading, {csb().btn_txt, csb().img_video});
    csb().button->onClick([this] { onButtnClick(); });
    csb().img_close->onClick([this] { closeView(); });
}

// The lid rises by half its height and then slides out to the left at that height. The light fades
// in over both moves, the background fades out during the first.
void UAVOpenDialog::liftLid() {
    SceneNode& lid = *csb().img_box_2;
    const Vec2 raised = lid.getPosition() + Vec2{0, lid.getContentSize().height / 2};
    lid.runAction(act::sequence(act::delay(kLidAt), act::moveTo(kMoveSeconds, raised),
                                act::moveTo(kMoveSeconds, {-lid.getContentSize().width, raised.y})));
    csb().img_light->setOpacity(0);
    csb().img_light->runAction(act::sequence(act::delay(kLidAt), act::fadeIn(2 * kMoveSeconds)));
    csb().img_bg->runAction(act::sequence(act::delay(kLidAt), act::fadeOut(kMoveSeconds)));
}

// Draws the kinds of the first two cards from the player's balances; the third card is fixed.
void UAVOpenDialog::dealCards() {
    const auto& view = csb();
    Random& random = Random::getInstance();
    const Purse purse = currentPurse();
    // The slots are the places that three of the cards have in the layout. They must be read
    // before the loop below moves every card onto the box. A bomb drawn first, for example, lands
    // where card_coin was.
    const std::pair<SceneNode*, Vec2> deal[] = {
        {cardOf(pickCardOne(purse, random.unit())), view.card_coin->getPosition()},
        {cardOf(pickCardTwo(purse, random.unit())), view.card_money->getPosition()},
        {view.card_3, view.card_3->getPosition()}};

    // Cards that are not dealt stay at scale 0 and so remain unseen.
    for (SceneNode* card : {view.card_coin, view.card_money, view.card_3, view.card_diamond, view.card_props,
                            view.card_bomb, view.card_tips}) {
        card->setPosition(view.img_box_2->getPosition());
        card->setScale(0);
    }
    // Begins one gap early because the loop adds the gap before it uses the time: the cards leave
    // at 1.3, 1.4 and 1.5.
    float start = kFirstCardAt - kCardGap;
    for (const auto& [card, slot] : deal) {
        start += kCardGap;
        card->runAction(act::sequence(act::delay(start),
                                      act::parallel(act::moveTo(kMoveSeconds, slot), act::scaleTo(kMoveSeconds, 1))));
    }
    // The last card leaves at 1.5 and moves for 0.4, so the controls come at 1.9.
    performWithDelay(
        *view.card_3, [this] { onShowed(); }, start + kMoveSeconds);
}

// Money is shown as diamonds outside cash mode. Coins leave the switch and share the final return,
// which also serves as the fallback.
SceneNode* UAVOpenDialog::cardOf(UAVRewardType kind) const {
    switch (kind) {
        case UAVRewardType::type_money:
            return SaveManager::getInstance().isCashMode() ? csb().card_money : csb().card_diamond;
        case UAVRewardType::type_bomb: return csb().card_bomb;
        case UAVRewardType::type_props: return csb().card_props;
        case UAVRewardType::type_tips: return csb().card_tips;
        case UAVRewardType::type_coin: break;
    }
    return csb().card_coin;
}

void UAVOpenDialog::showControls(bool shown) {
    csb().button->setVisible(shown);
    csb().img_close->setVisible(shown);
    csb().Text_3->setVisible(shown);
}

void UAVOpenDialog::onShowed() {
    showControls(true);
    csb().img_box_2->setVisible(false);
}

// A further press during the wait only brings up the spinner, so one opening is tracked and
// started once. The pressed flag is set before the wait begins, so that a close from then on does
// not count as a refusal.
void UAVOpenDialog::onButtnClick() {
    if (isClosing()) return;
    if (_tVideo.isWaiting()) return _tVideo.showSpinner();
    trackAFB("drone_openbutton_click");
    _bOpenPressed = true;
    uavData().noOpenCount = 0;
    _tVideo.start();
}

// Each outcome other than kNothingYet leads to the prize; a rewarded video differs only in what is
// tracked.
void UAVOpenDialog::update(float dt) {
    Dialog::update(dt);
    const VideoWait::Outcome outcome = _tVideo.update(dt);
    if (outcome == VideoWait::kNothingYet) return;
    if (outcome == VideoWait::kRewarded) {
        trackAFBAndTGA("drone_openbutton_video_success");
        trackVideoWatched(krvType::drone);
    } else {
        trackAFB("drone_getbutton_click");
    }
    showReward();
}

void UAVOpenDialog::showReward() {
    UIManager::getInstance().removeDialogByName("UAVOpenDialog");
    UIManager::getInstance().showDialogByName("UAVReward");
    SaveManager& save = SaveManager::getInstance();
    save.setdrone_reward_sum(save.drone_reward_sum + 1);
}

// Without the flag, a box that was opened would also be noted as refused when the dialog goes.
void UAVOpenDialog::onClose() {
    if (!_bOpenPressed) noteBoxRefused(uavData(), TimeManager::getInstance().getRealTime());
}

}  // namespace qm
