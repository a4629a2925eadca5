#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "data/Defs.h"
#include "flow/ScreenRoles.h"
#include "ui/Screen.h"

namespace qm {

class PraiseNode;
class Widget;

/// A node that showFlyFramesAnimation carries. It calls its "overCallback" and removes itself when its clip ends.
class FlyingAnimation {
public:
    virtual void playAni(std::string_view name, bool loop) = 0;

protected:
    ~FlyingAnimation() = default;
};

/// The HUD of a level: the top bar, the tools and the buttons around the wheel. All points are in screen space.
class DesktopUILayer : public Layer, public Leavable, public Themed {
public:
    using Done = std::function<void()>;

    DesktopUILayer();
    ~DesktopUILayer() override;

    void update(float dt) override;
    void refreshTheme() override;
    /// Leaves for the home screen, unless rewards are still flying.
    void closeFun() override;

    /// Whether the player may act: there are words left, and nothing flies or unlocks. Target mode refuses too, unless
    /// a button is named.
    bool canUIGoOnWorking(const SceneNode* sender = nullptr) const;
    /// The player did something: puts off the hint's wiggle and the tutorial hand.
    void resetIdleTimers();

    // The tools. HudRules.h has the payment order, ToolPurse.h takes the payment.

    /// Refreshes the three badges.
    void updateAllToolInfo();
    /// The player made progress: ends the advertising of the tools and restarts its countdown.
    void stopToolActionRun();
    /// Target mode, in which the wheel takes no touches and a tap on a cell serves the target.
    bool isSuperHintMaskShowed() const { return _isSuperHintMaskShowed; }
    /// Toggles target mode with its overlay.
    void showSuperHintMask();
    void hideSuperHintMask();
    void showBombHintMask();
    void addFreehintVedioOverCount() { ++_nCurFreehintVedioOverCount; }

    // Feedback.

    /// Praises a run of that many correct words and calls back once: at the end, or at once below two.
    void showFloatNode(int index, Done overCallFunc = {});
    /// A trail that takes 0.7 s, during which the HUD refuses actions.
    void showFlyParticles(const std::string& particleName, Vec2 oriPos, Vec2 desPos, Done overCallback = {});
    /// Carries a node that was created with its own "coin" and "overCallback", and has it play "animation2" on arrival.
    template <class T>
    void showFlyFramesAnimation(Vec2 oriPos, Vec2 desPos, Done overCallback, int coin, int zorder = kZorder::kEffect) {
        auto node = create<T>({{"coin", coin}, {"overCallback", Callback(std::move(overCallback))}});
        FlyingAnimation& animation = *node;
        flyAnimation(std::move(node), animation, oriPos, desPos, zorder);
    }
    /// Spells a found extra word under the extra-words box.
    void showExtraPreview(const std::string& content);
    /// Makes the box glow while the jar can be claimed.
    void checkAndShowExtraWordsButtonEffect();
    /// Offers the lucky box to a stuck player, within the day's limit.
    void showLuckyBox();
    /// Presents "FreeHints", "ExtraWord", "MagicFinger" or "AskFriend".
    void showActivedEffect(std::string_view name);
    /// Titles the level as a special one.
    void gotoSepcialLevel();
    /// Shows or hides the cash icon.
    void runCashAction(bool show = false);

    // No button or timeline leads to these.

    /// The older target button, priced by the hint discount.
    void onButtonMagicClicked();
    /// Opens the gift for a stuck player.
    void onButtonGiftBoxClicked();
    /// A "finish" event bounces the coin counter's plus.
    void onFrameEvent(std::string_view event);

    // Where things are, visible or not.

    /// The centre of the hint, the target and the bomb button.
    Vec2 getRandomToolPos() const { return getToolPos(kType::kTools::kRandom); }
    Vec2 getPointToolPos() const { return getToolPos(kType::kTools::kPoint); }
    Vec2 getBombToolPos() const { return getToolPos(kType::kTools::kBomb); }
    Vec2 getToolPos(kType::kTools tool) const;
    /// The middle of the extra-words box's lower edge.
    Vec2 getExtraWordButtonPosOnScreen() const;
    /// The coin icon.
    Vec2 getIconPosOnScreen() const;
    /// Where the extra-word bonus starts (the lucky box) and lands (the coin count).
    Vec2 getTitleCoinPos() const;
    Vec2 getExtraBtnPos() const;
    /// Points by which the buttons around the wheel have risen for a banner.
    float getBottomLift() const;
    /// Where stars land in a star challenge.
    Vec2 getDisplayStarPosOnScreen() const;

protected:
    void initCsbInterface(const Args& args) override;
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;
    void placeLayout() override {}
    void onClose() override;
    bool onTouchBegin(const Touch& touch) override;

private:
    struct Members;

    /// A kept praise of the combo's kind replayed, or one built and kept.
    PraiseNode* keptPraise(int combo, const Args& args);

    bool isCurrent() const;
    void startUnlocks();
    void showRedPoint();
    /// Raises the bottom groups and the board's bottom picture over a banner.
    void liftBottom(float lift);
    void flyAnimation(std::unique_ptr<SceneNode> node, FlyingAnimation& animation, Vec2 from, Vec2 to, int zOrder);
    void updateFinance(const Value& event);
    void updateOffStrength();

    // HudButtons.cpp
    struct PressStyle;
    void wire(Widget* button, PressStyle style, void (DesktopUILayer::*onRelease)());
    void wireButtons();
    void onShake();
    /// Whether the tool can be used now. A player who cannot pay for it is offered coins.
    bool checkToolUsable(kType::kTools tool);
    void onButtonMenuClicked();
    void onButtonRandomClicked();
    void onButtonHintClicked();
    void onButtonFreeHintClicked();
    void onButtonBombClicked();
    void onButtonExtraClicked();
    void onButtonAskClicked();
    void onButtonCheatClicked();
    void showGainCash();

    std::unique_ptr<Members> _pMembers;
    bool _isSuperHintMaskShowed = false;
    int _nShowFlyEffectAniRef = 0;  ///< Flights and unlock effects under way.
    int _nUnlockEffects = 0;        ///< Those of them that also keep touches from the board.
    int _nCurFreehintVedioOverCount = 0;
    Weak<Screen> _pCurtainToHome;
};

}  // namespace qm
