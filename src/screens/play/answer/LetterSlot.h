#pragma once

#include <functional>
#include <string>

#include "engine/scene/SceneNode.h"
#include "screens/play/answer/AnswerTypes.h"

namespace qm {

class Sprite;
class Widget;

inline constexpr char kLetterSlotLayout[] = "AnswerLetterSlotView.csb";

/// Seconds by which each letter of a word follows the one before.
inline constexpr float kLetterGapSeconds = 0.1f;
/// Seconds that a word waits when other letters completed it, so that the player sees those first.
inline constexpr float kCompletedWordDelay = 0.5f;
/// Seconds that one cell's reveal takes.
inline constexpr float kCellRevealSeconds = 0.8f;

/// The nodes of one answer cell, and its animations. It is a handle: the nodes belong to the parent.
struct LetterSlot {
    /// Adds an empty cell to the parent.
    LetterSlot(SceneNode& parent, const std::string& letter, const char* layoutFile = kLetterSlotLayout);

    /// At once.
    void show(CellState state) const;
    /// After `delay` the cell bounces. At its smallest it takes its letter, plays the theme's clip of the effect
    /// layout, and calls `onTurned`.
    void playReveal(float delay, const char* effectFile, std::function<void()> onTurned = {}) const;
    /// The letter pops up, half transparent, and shrinks to `dipScale` before it settles.
    void playHint(float dipScale) const;
    /// After `delay` the letter pops up in full, without waiting for its cell to turn.
    void playFadeIn(float delay) const;
    void playPulse(float delay) const;

    SceneNode* slot;
    Sprite* slotBg;
    Sprite* letterNode;
    Widget* tapTarget;
};

}  // namespace qm
