#pragma once

#include "ui/state/StateMachine.h"

namespace qm {

class LetterNode;

/// The seven states of a wheel tile (kType::kState::kLetter), all but kOperate. It starts in kIdle. A state's animation
/// ends with the state, so a tile can be taken into the next stroke while it still shakes. No state hears touches: the
/// board picks the tile that a stroke begins with and puts it straight into kConnect, so no tile is ever touched but
/// not joined.
class LetterStateMachine : public StateMachine {
public:
    explicit LetterStateMachine(LetterNode& master);
};

}  // namespace qm
