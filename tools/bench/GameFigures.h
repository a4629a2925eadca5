#pragma once

#include <vector>

namespace qm {

/// Times of the game, each with the floor's frame as measured right after it, so that both bore the same load.
struct Comparison {
    void add(double millis);
    /// The median of the pairs' ratios.
    double ratio() const;
    /// The largest of them.
    double worstRatio() const;
    std::vector<double> ratios() const;

    std::vector<double> game;
    std::vector<double> floor;
};

/// Times are in milliseconds, memory in megabytes.
struct PlayFigures {
    /// The median frame of each stroke in the largest level.
    Comparison strokes;
    /// The most in any of those frames.
    int drawCalls = 0;
    /// The longest frame of each level change.
    Comparison changes;
    /// The 99th percentile of a frame without its drawing, through that level and the next ones.
    double logic = 0;
    /// The same of the measured strokes alone.
    double strokeLogic = 0;
    double memory = 0;
};

/// The reachable English level with the most cells. It reads every table, so its process is no good for measuring.
int findLargestLevel();

/// Plays a level and goes on to `levelChanges` more, drawing every frame.
PlayFigures measurePlay(int levelID, int levelChanges);

/// From a fresh save and its home screen, plays the first `levels` with their results and rewards, drawing every frame,
/// as a player's first minutes. Answers the longest frame of each level, from the tap that opens it to the next one's
/// first playable frame.
Comparison measureFirstPlays(int levels);

/// Plays `levels` from the first, drawing now and then. Answers the memory at their end over that after a tenth.
double measureGrowth(int levels);

/// Starts the game, and prints a line once its first screen is drawn.
void drawFirstFrame();

}  // namespace qm
