/*
 * Runs the behaviours of a node: a machine owns its states and passes updates to the current one,
 * and a group owns machines and passes its calls on to each. Exiting a state or a machine drops
 * the event listeners that it hosts.
 */
#include "ui/state/StateMachine.h"

#include "ui/EventManager.h"

namespace qm {

void State::onExit() { EventManager::getInstance().removeEventListenersByHostObj(*this); }

// Works only after addState has set the owner, so not in a state's constructor.
SceneNode& State::getMaster() const { return _pOwnerMachine->getMaster(); }

State* StateMachine::findState(int id) const {
    for (const auto& state : _tStates) {
        if (state->getTypeID() == id) return state.get();
    }
    return nullptr;
}

void StateMachine::addState(std::unique_ptr<State> state) {
    // The state passed in is destroyed on return, and the first of that id stays.
    if (findState(state->getTypeID())) return;
    state->_pOwnerMachine = this;
    _tStates.push_back(std::move(state));
}

void StateMachine::setCurStateByTypeID(int id, bool force, const Args& args) {
    if (isState(id) && !force) return;
    State* next = findState(id);
    if (next && _pCurState) _pCurState->onExit();
    // Set before onEnter, so the entering state already counts as current. When forced onto
    // itself, a state exits and enters again.
    _pCurState = next;
    if (next) next->onEnter(args);
}

void StateMachine::update(float dt) {
    if (_pCurState) _pCurState->update(dt);
}

void StateMachine::onExit() {
    if (_pCurState) _pCurState->onExit();
    EventManager::getInstance().removeEventListenersByHostObj(*this);
}

void StateMachineGroup::addStateMachine(std::unique_ptr<StateMachine> machine) {
    if (!machine) return;
    const kType::kStateMachine id = machine->getTypeID();
    // With the id taken, the map stays as it was and the newcomer is destroyed.
    _tStateMachines.try_emplace(id, std::move(machine));
}

StateMachine* StateMachineGroup::getStateMachineByTypeID(kType::kStateMachine id) const {
    const auto entry = _tStateMachines.find(id);
    return entry == _tStateMachines.end() ? nullptr : entry->second.get();
}

void StateMachineGroup::procAllStateMachines(float dt) {
    // Runs in the order of the type ids, not in that of adding.
    for (const auto& [id, machine] : _tStateMachines) machine->update(dt);
}

void StateMachineGroup::onExitAllStateMachines() {
    for (const auto& [id, machine] : _tStateMachines) machine->onExit();
}

}  // namespace qm
