#pragma once

#include <string>
#include <vector>

#include "base/Value.h"

namespace qm {

class Pilot;

/// How to bring one screen, in one of its states, before the camera. A line of scenes/*.jsonl:
///
///     screen   the screen that must be open in the end
///     variant  tells several scenes of one screen apart
///     live     true when a player can get there; those are also shown on other devices
///     cash     true for the cash mode
///     host     answers of the host, and put: values of the save, both set before the start
///     from     "splash", or the id of a level to enter first; the home screen otherwise
///     args     what the screen is opened with, by name
///     steps    in place of that: driver commands, among which "Screen/widget" is a tap, a number a wait, "word" the
///              swipe of the next word, "solve" that of all and "extra" that of an extra word
///     settle   seconds to wait in the end; 1.2 otherwise
struct Scene {
    std::string name;
    Value row;

    /// Plays a game that has not been started up to the scene. Answers what went wrong, or the empty text.
    std::string stage(const Pilot& pilot) const;
};

/// A line that is no scene is a fault.
std::vector<Scene> loadScenes();

}  // namespace qm
