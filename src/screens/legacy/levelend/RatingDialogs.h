#pragma once

#include "ui/Dialog.h"

namespace qm {

/// Stars to choose from, and a button that acts on the choice and closes.
class StarRatingDialog : public WithCsb<Dialog> {
protected:
    /// With a `firstRating` of 0 the button waits for a choice.
    StarRatingDialog(std::string name, int stars, int firstRating)
        : WithCsb(std::move(name)), _nStars(stars), _nCurEvaluate(firstRating) {}

    virtual void onRated(int rating) = 0;

private:
    void initContrl(const Args& args) override;

    int _nStars;
    int _nCurEvaluate;
};

/// Asks for a rating of the game. Four stars or more open its rating page, and it is not offered again.
class RateAppDialog : public StarRatingDialog {
public:
    RateAppDialog() : StarRatingDialog("RateAppDialog", 5, 5) {}

private:
    void onRated(int rating) override;
};

/// Sends a rating of the level being played to the game server.
class LevelEvaluateDialog : public StarRatingDialog {
public:
    LevelEvaluateDialog() : StarRatingDialog("LevelEvaluateDialog", 3, 0) {}

private:
    void onRated(int rating) override;
};

}  // namespace qm
