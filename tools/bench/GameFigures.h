#pragma once

namespace qm {

/// Times are in milliseconds, memory in megabytes.
struct PlayFigures {
    int levelID = 0;
    /// The median, during strokes in the largest level.
    double frame = 0;
    /// The most in any of those frames.
    int drawCalls = 0;
    /// The 99th percentile of a frame without its drawing, through that level and the next ones.
    double logic = 0;
    /// The longest frame of a level change: the median over several changes, and the worst.
    double levelChange = 0;
    double worstLevelChange = 0;
    double memory = 0;
};

/// Plays the largest level and those after it, drawing every frame.
PlayFigures measurePlay();

/// Plays `levels` from the first, drawing now and then. Answers the memory at their end over that after a tenth.
double measureGrowth(int levels);

/// Starts the game, and prints a line once its first screen is drawn.
void drawFirstFrame();

}  // namespace qm
