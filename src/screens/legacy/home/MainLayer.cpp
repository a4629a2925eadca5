/*
 * Shows the home screen with or without the calendar, and leads from its buttons into a level or
 * the calendar session. A start first picks the theme, then hands the next step to the closing
 * curtain and logs in beside it. The timeline plays "born" once and goes on to "loop" when a frame
 * event reports the end.
 */
#include "screens/legacy/home/MainLayer.h"

#include "base/Dates.h"
#include "base/Log.h"
#include "data/Settings.h"
#include "data/Sounds.h"
#include "data/TableConstant.h"
#include "engine/gfx/TextureCache.h"
#include "flow/Curtain.h"
#include "flow/GameLogin.h"
#include "flow/LevelStart.h"
#include "flow/SceneManager.h"
#include "host/HelpFunc.h"
#include "host/Platform.h"
#include "player/save/SaveManager.h"
#include "ui/Effects.h"

namespace qm {
namespace {

SaveManager& save() { return SaveManager::getInstance(); }

/// "1.02.03" as "10203", which orders as the versions do.
std::string versionDigits(std::string version) {
    std::erase(version, '.');
    return version;
}

void stampVersion() {
    // The strings are compared character by character, so the order holds while the parts keep
    // their padded widths: "10203" is above "10114". An empty saved version sorts lowest and is
    // replaced.
    if (versionDigits(settings().APPVersion) > versionDigits(save()._lastAppVersion)) save().saveAppVersion();
}

void chooseThemeFromAttribution() { save().saveCurThemeIDFormAdset(host().getAppsflyerAdset()); }

/// The session does not wait for the login's reply.
void startSession(std::function<void()> enter) {
    closeCurtain(std::move(enter));
    // Offline the login is skipped, and the session starts all the same.
    if (host().getNetWorkTypeContent() != kType::kNetWorkType::noNet) gameLogin();
}

void enterNextLevel() {
    // While chapters remain, the newest section is played. After the last one a random hidden
    // level takes its place, and it is saved before it is entered.
    if (!save()._strPassAllChapterSections) return enterNormalLevel(save().getNewestSection());
    const SectionRef hidden = save().randomHiddenLevel();
    save().saveHiddenLevelSection(hidden);
    save().cleanInfos(true);
    enterNormalLevel(hidden);
}

void onButtonStartClicked() {
    playSound(strSoundButton1);
    chooseThemeFromAttribution();
    startSession(enterNextLevel);
}

void onButtonCalendarClicked() {
    playSound(strSoundButton1);
    if (isIOSMobilePlatform()) chooseThemeFromAttribution();
    startSession([] { SceneManager::getInstance().gotoSession(kType::kSession::kCalendar); });
}

void wireBouncingButton(Widget& button, std::function<void()> action) {
    // The bounce starts on the press and the action waits for the click. Capturing the button by
    // reference holds because the listener belongs to that same button.
    button.addTouchEventListener([&button](TouchPhase phase) {
        if (phase != TouchPhase::kBegan) return;
        playSound(strSoundBalloonHit);
        button.stopAllActions();
        button.runAction(act::sequence(act::scaleTo(0.15f, 1.2f), act::scaleTo(0.2f, 1)));
    });
    button.onClick(std::move(action));
}

}  // namespace

void MainLayer::initView(const Args&) {
    // Picks one of two frames, each with its own start button, which is why initContrl wires both.
    const bool hasCalendar = save()._nSectionID >= TableConstant::CONST_CALENDAR_ACTIVED_SECTION_ID;
    csb()._pFrame1->setVisible(hasCalendar);
    csb()._pFrame2->setVisible(!hasCalendar);
    // The dot shows until the saved date of the last challenge is today's.
    csb()._pSpriteRedPoint1->setVisible(localNow().dateNumber() != save()._tChallengeLastDate);
    csb()._pSpriteLogo->setSpriteFrame("MainLayerViewRes1/LOGO_" + save()._strLanguageUITypeFlag + ".png");
    stampVersion();
}

void MainLayer::initContrl(const Args&) {
    wireBouncingButton(*csb()._pButtonStart1, onButtonStartClicked);
    wireBouncingButton(*csb()._pButtonStart2, onButtonStartClicked);
    wireBouncingButton(*csb()._pButtonCalendar1, onButtonCalendarClicked);
    touchListener().swallow = true;
    // Set before "born" starts, so that its closing event finds a listener.
    csb().timeline().setFrameEventCallFunc([this](const std::string& event) { onFrameEvent(event); });
    csb().timeline().play("born");
}

bool MainLayer::onTouchBegin(const Touch&) {
    cclog("{}", TextureCache::getInstance().getCachedTextureInfo());
    return true;
}

void MainLayer::onFrameEvent(const std::string& event) {
    // The clip is checked so that a "finish" inside "loop" does not start the loop again.
    if (eventHas(event, "finish") && csb().timeline().getCurrentClip() == "born") csb().timeline().play("loop", true);
}

}  // namespace qm
