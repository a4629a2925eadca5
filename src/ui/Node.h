#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/Value.h"
#include "ui/Csb.h"

namespace qm {

class StateMachineGroup;

/// Base of every display object that the game makes: board parts, list rows, effects, and the screens.
///
/// It is built in two phases, by create(). The set-up steps run in the order in which they are declared below; the
/// framework does its own share between them, so an override need not call Node, Layer or Dialog.
class Node : public SceneNode {
public:
    /// Without layout or sheets.
    Node();
    /// With the layout `name` + "View.csb" and the sheets `name` + "ViewRes", if there are any.
    explicit Node(std::string name);
    ~Node() override;

    template <class T, class... A>
    static std::unique_ptr<T> create(const Args& args = {}, A&&... constructorArguments) {
        auto node = std::make_unique<T>(std::forward<A>(constructorArguments)...);
        node->dispose(args);
        return node;
    }

    /// The name that the registry knows it by.
    const std::string& getScreenName() const { return _strName; }

    /// Called each frame by the registry for a screen, and by its owner for anything else. Runs the state machines.
    virtual void update(float dt);

    /// Whether the touch in progress has strayed too far to be a tap.
    bool isDragging() const { return _fTouchMoveDis > _fTouchMoveDisMax; }

protected:
    virtual void initTouchEvent(const Args& args) {}
    /// Reads the arguments into typed fields. The layout is not there yet.
    virtual void initData(const Args& args) {}
    /// Loads the layout.
    virtual void initCsb(const Args& args);
    virtual void initCsbInterface(const Args& args) {}
    /// Sets texts, visibility and positions.
    virtual void initView(const Args& args) {}
    /// Wires buttons and events, and plays the opening sound.
    virtual void initContrl(const Args& args) {}

    /// Runs first when the node leaves the scene for whatever reason, while its children are still there.
    virtual void onClose() {}
    /// The clean-up, after which the node is empty and is never shown again.
    void onExit() override;

    // The listener claims every touch without swallowing it.
    virtual bool onTouchBegin(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);
    virtual void onTouchCancelled(const Touch& touch) {}

    /// Listens to an event of the EventManager until the node leaves the scene.
    void listenTo(const std::string& evtName, Callback callBackFunc);

    /// The layout's root; null without a layout.
    LayoutNode* layout() const { return _pLayout; }
    StateMachineGroup& stateMachineGroup();

    /// The framework's share of the set-up, between initCsb and initCsbInterface.
    virtual void placeLayout() {}
    /// The same between initCsbInterface and initView.
    virtual void appear() {}

    // A constructor may change these, to borrow another screen's name, sheets or layout; empty means none.
    std::string _strName = "Node";
    std::string _strPicName;
    std::string _strCsbFileName;

private:
    static constexpr float _fTouchMoveDisMax = 15;

    void dispose(const Args& args);
    void routeTouches();

    LayoutNode* _pLayout = nullptr;
    std::unique_ptr<StateMachineGroup> _pStateMachineGroup;
    Vec2 _posTouchBegin;
    float _fTouchMoveDis = 0;
    bool _bCleanedUp = false;
};

/// Gives a Node, Layer or Dialog its binder: class AlertDialog : public WithCsb<Dialog, AlertDialogViewCsb>.
template <class Base, class Binder = Csb>
class WithCsb : public Base {
protected:
    using Base::Base;

    /// From initCsbInterface on.
    const Binder& csb() const { return *_pCsb; }

    void initCsb(const Args& args) override {
        Base::initCsb(args);
        _pCsb = Binder{this->layout()};
    }

private:
    std::optional<Binder> _pCsb;
};

}  // namespace qm
