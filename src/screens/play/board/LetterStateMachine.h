#pragma once

#include "ui/state/StateMachine.h"

namespace qm {

class LetterNode;

/// The eight states of a wheel tile (kType::kState::kLetter). It starts in kIdle. A state's animation ends with the
/// state, so a tile can be taken into the next stroke while it still shakes.
class LetterStateMachine : public StateMachine {
public:
    explicit LetterStateMachine(LetterNode& master);
};

}  // namespace qm
