#pragma once

#include "ui/state/StateMachine.h"

namespace qm {

class LetterNode;

/// The states of a wheel tile (kType::kState::kLetter). It starts in kIdle. A state's animation ends with the state, so
/// a tile can be taken into the next stroke while it still shakes. No state hears touches: the board picks the tile
/// that a stroke begins with and joins it at once, so there is no state of a tile touched but not joined.
class LetterStateMachine : public StateMachine {
public:
    explicit LetterStateMachine(LetterNode& master);
};

}  // namespace qm
