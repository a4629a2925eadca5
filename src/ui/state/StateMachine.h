#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Owner.h"
#include "base/Value.h"
#include "data/Types.h"

namespace qm {

class SceneNode;
class StateMachine;

/// One behaviour of a node. An override of onExit calls this one, which drops the state's event listeners.
class State : public Owner {
public:
    /// `typeID` is a member of kType::kState, unique within the machine.
    explicit State(int typeID = kType::kState::kNone) : _kTypeID(typeID) {}
    virtual ~State() = default;

    int getTypeID() const { return _kTypeID; }

    virtual void onEnter(const Args& args) {}
    virtual void onExit();
    virtual void update(float dt) {}
    /// The kit connects this to no timeline; a state that wants frame events connects them itself.
    virtual void onFrameEvent(const std::string& event) {}

protected:
    StateMachine& getOwnerMachine() const { return *_pOwnerMachine; }
    SceneNode& getMaster() const;

private:
    friend class StateMachine;

    int _kTypeID;
    StateMachine* _pOwnerMachine = nullptr;
};

/// The states of one node, of which at most one is current.
class StateMachine : public Owner {
public:
    StateMachine(kType::kStateMachine typeID, SceneNode& master) : _kTypeID(typeID), _pMaster(&master) {}
    virtual ~StateMachine() = default;

    kType::kStateMachine getTypeID() const { return _kTypeID; }
    SceneNode& getMaster() const { return *_pMaster; }

    /// A second state of one type id is ignored.
    void addState(std::unique_ptr<State> state);

    /// The old state exits before the new one enters. A switch to the current state is ignored unless forced; one to
    /// an id that the machine lacks leaves it without a state.
    void setCurStateByTypeID(int id, bool force = false, const Args& args = {});
    void toState(int id, bool force = false, const Args& args = {}) { setCurStateByTypeID(id, force, args); }

    State* getCurState() const { return _pCurState; }
    bool isState(int id) const { return _pCurState && _pCurState->getTypeID() == id; }

    void update(float dt);
    /// Exits the current state, which stays current.
    void onExit();

private:
    State* findState(int id) const;

    kType::kStateMachine _kTypeID;
    SceneNode* _pMaster;
    State* _pCurState = nullptr;
    std::vector<std::unique_ptr<State>> _tStates;
};

/// The machines of one node, one for each type id.
class StateMachineGroup {
public:
    /// A second machine of one type id is ignored.
    void addStateMachine(std::unique_ptr<StateMachine> machine);
    StateMachine* getStateMachineByTypeID(kType::kStateMachine id) const;

    void procAllStateMachines(float dt);
    void onExitAllStateMachines();

private:
    std::map<kType::kStateMachine, std::unique_ptr<StateMachine>> _tStateMachines;
};

}  // namespace qm
