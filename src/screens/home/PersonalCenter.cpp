/*
 * Slides an account panel in from the left edge, builds its list of rows and follows the touches
 * that drag or tap it shut. The layer starts at _leftPosX and rests at _rightPosX; the slide, the
 * drag and the veil's opacity are worked out from these two, so initView sets them first.
 * updateLoginUi builds the rows afresh after a login or the switch to cash mode. A Facebook login
 * is polled from update once an event has raised _pCheckBinding.
 */
#include "screens/home/PersonalCenter.h"

#include <algorithm>

#include "base/Files.h"
#include "engine/gfx/ClippingNode.h"
#include "engine/scene/Action.h"
#include "host/Analytics.h"
#include "host/HelpFunc.h"
#include "host/VisibleRect.h"
#include "player/save/SaveManager.h"
#include "player/user/FacebookAccount.h"
#include "player/user/UserManager.h"
#include "screens/home/PersonCenterItemNode.h"
#include "ui/Effects.h"
#include "ui/EventManager.h"

namespace qm {
namespace {

using kType::PersonalItemType;

/// How much of the open panel stays beyond the window's edge.
constexpr float kOverhang = 60;
constexpr float kSlideSeconds = 0.3f;
constexpr float kSettleSeconds = 0.2f;
constexpr float kRowHeight = 52;
constexpr float kRowGap = 55;
constexpr int kTapsForCashMode = 10;
constexpr float kTapWindowSeconds = 2;

// On a phone fbBtnType and lgBtnType exclude each other and cashBtnType needs cash mode: logged
// out without it leaves eight rows, logged in with it nine. Elsewhere both Facebook rows go and
// the cash row stays.
std::vector<PersonalItemType> rowsToShow() {
    using enum PersonalItemType;
    std::vector rows{soundBtnType,   musicBtnType, fbBtnType,    lanBtnType,    cashBtnType,
                     privacyBtnType, termsBtnType, feedbBtnType, updateBtnType, lgBtnType};
    const bool phone = isMobilePlatform();
    if (!phone || !isLoggedInWithFacebook()) std::erase(rows, lgBtnType);
    if (phone && !SaveManager::getInstance().isCashMode()) std::erase(rows, cashBtnType);
    if (!phone || isLoggedInWithFacebook()) std::erase(rows, fbBtnType);
    return rows;
}

}  // namespace

void PersonalCenter::initView(const Args&) {
    _leftPosX = -cst::VisibleRect::width() / 2 - csb().leftBg->getContentSize().width;
    _rightPosX = -cst::VisibleRect::width() / 2 - kOverhang;
    updateLoginUi();
    sethead();
    setPositionX(_leftPosX);
    moveAction(true);
}

void PersonalCenter::initContrl(const Args&) {
    touchListener().swallow = true;
    csb().find<Widget>("headBtn")->onClick([this] { onButtonHeadClicked(); });
    listenTo(kType::kEvent::kDownloadImageFinish, [this] { sethead(); });
    listenTo(kType::kEvent::kPersonFbUpdate, [this] { updateFbBinding(); });
}

void PersonalCenter::update(float dt) {
    // 0 when shut, 1 when open. With a window 720 wide and leftBg 600 wide the ends are -960 and
    // -420, so at -690 it is 0.5 and the opacity 127.
    const float openness = (getPosition().x - _leftPosX) / (_rightPosX - _leftPosX);
    csb().veil->setOpacity(static_cast<int>(255 * openness));
    if (_pCheckBinding) pollFacebookLogin();
    _clickHeadDelayTime -= dt;
    if (_clickHeadDelayTime <= 0) _clickHeadTimes = 0;
}

void PersonalCenter::moveAction(bool in) {
    // A slide in progress wins: further calls are dropped until the settle time has passed too,
    // 0.5 seconds in all.
    if (std::exchange(_isMoving, true)) return;
    runAction(act::sequence(act::moveTo(kSlideSeconds, {in ? _rightPosX : _leftPosX, 0}),
                            act::after(kSettleSeconds, [this, in] {
                                _isMoving = false;
                                if (!in) closeSelf();
                            })));
}

bool PersonalCenter::isOnMask(Vec2 location) const {
    // Measures from the open position, not from where a drag has brought the layer, so the answer
    // does not change as the panel moves.
    const Vec2 inLayout = location - layout()->getPosition() - Vec2{_rightPosX, 0};
    return csb().maskBg->getBoundingBox().contains(inLayout) && !csb().leftBg->getBoundingBox().contains(inLayout);
}

bool PersonalCenter::onTouchBegin(const Touch& touch) {
    _isCanMove = !_isMoving && isOnMask(touch.location);
    _isOprateMove = false;
    return true;
}

void PersonalCenter::onTouchMoved(const Touch& touch) {
    if (!_isCanMove) return;
    _isOprateMove = true;
    setPositionX(std::clamp(_rightPosX + touch.location.x - touch.start.x, _leftPosX, _rightPosX));
}

void PersonalCenter::onTouchEnded(const Touch& touch) {
    // A touch that starts and ends on the mask shuts the panel, dragged or not. After a drag that
    // ends off the mask, the panel's distance from _leftPosX decides.
    if (_isCanMove && isOnMask(touch.location)) return moveAction(false);
    if (_isOprateMove) moveAction(getPosition().x > _leftPosX + csb().maskBg->getContentSize().width / 2);
}

void PersonalCenter::onTouchCancelled(const Touch&) {
    if (_isOprateMove) moveAction(true);
}

void PersonalCenter::updateLoginUi() {
    const std::vector<PersonalItemType> rows = rowsToShow();
    ScrollView& list = *csb().mainScrollView;
    // Gaps lie between rows only: eight rows need 107 * 8 - 55 = 801, with centres from 775 down
    // to 26.
    const Size size{list.getContentSize().width, (kRowHeight + kRowGap) * std::ssize(rows) - kRowGap};
    list.getInnerContainer()->removeAllChildren();
    list.setContentSize(size);
    list.setInnerContainerSize(size);
    Vec2 position{size.width / 2, size.height - kRowHeight / 2};
    for (const PersonalItemType kind : rows) {
        list.getInnerContainer()->addChild(create<PersonCenterItemNode>({{"id", kind}}))->setPosition(position);
        position.y -= kRowHeight + kRowGap;
    }

    const std::string& id = UserManager::getInstance().getUserTable().user_id;
    csb().idL->setOutsideText(true);
    csb().idL->setString("ID:" + id);
    csb().idL->setVisible(!id.empty());
}

void PersonalCenter::sethead() {
    const bool hasPicture = fileExist(avatarPath());
    csb().personHead->setVisible(!hasPicture);
    // Clears the old picture first, so that a second download does not stack a new one on it.
    csb().headNode->removeAllChildren();
    if (!hasPicture) return;
    csb()
        .headNode->addChild(getMaskHeadNode(avatarPath()))
        ->setPosition(csb().headNode->convertToNodeSpace(csb().personHead->getWorldPosition()));
}

void PersonalCenter::onButtonHeadClicked() {
    if (SaveManager::getInstance().isCashMode()) return;
    _clickHeadDelayTime = kTapWindowSeconds;
    // The tenth tap counts only if no pause between taps reached two seconds, since update then
    // sets the count back to 0.
    if (++_clickHeadTimes < kTapsForCashMode) return;
    _clickHeadTimes = 0;
    SaveManager::getInstance().saveSheild(1);
    SaveManager::getInstance().saveClickTenSheild(1);
    EventManager::getInstance().dispatchEvent(kType::kEvent::kUpdateSheild);
    updateLoginUi();
}

void PersonalCenter::pollFacebookLogin() {
    const FacebookLoginResult result = host().getFacebookLoginResult();
    // Results up to kPending leave the flag up, so the next frame asks again.
    if (result <= FacebookLoginResult::kPending) return;
    _pCheckBinding = false;

    // The panel may be gone before the login answers, so it is held weakly; the event goes out
    // either way.
    const auto onLoggedIn = [panel = Weak(this)] {
        if (panel) panel->updateLoginUi();
        EventManager::getInstance().dispatchEvent(kType::kEvent::kFacebookLoginSuccess);
    };
    const bool loggingIn = result == FacebookLoginResult::kSuccess && loginAccountWithFacebook(onLoggedIn);
    const char* event = loggingIn ? "log_in_facebook_success" : "log_in_facebook_failed";
    trackAFB(event, event);
}

}  // namespace qm
