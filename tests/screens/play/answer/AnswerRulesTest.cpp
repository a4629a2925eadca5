/*
 * Checks the rules behind the answer grid on plain values, without a running level: how a word is
 * judged, which extra words remain, how saved words and hints are restored to the cells, and where
 * the cells lie. The accented words make sure that lengths and cells go by letters and not by
 * bytes.
 */
#include <gmock/gmock.h>

#include "screens/play/answer/GridGeometry.h"
#include "screens/play/answer/GridModel.h"
#include "screens/play/answer/WordJudge.h"

namespace qm {
namespace {

using testing::ElementsAre;

TEST(WordJudge, TheFirstTestThatHoldsDecides) {
    const std::vector<std::string> answers{"ÉTÉ", "TÊTE", "RESTE", "TRÈS"};
    const std::vector<std::string> left{"TÊTE", "RESTE", "TRÈS"};
    // The numbers are the places, counted from 1, of the extra words still to be found. Place 2 is
    // absent, so SET counts as found.
    const ExtraWords extra({"ES", "SET", "ÊTRE", "TRÈS"}, {1, 3, 4});
    // The words left have 4 or 5 letters. ES and SET therefore misfit when length is tested first,
    // whereas ÊTRE fits and gets the same verdict in both orders. TRÈS is an answer and an extra
    // word, and the extra word wins.
    const struct {
        const char* word;
        Verdict extraFirst, lengthFirst;
    } cases[] = {
        {"É", Verdict::kOneLetter, Verdict::kOneLetter},
        {"ÉTÉ", Verdict::kFoundBefore, Verdict::kFoundBefore},
        {"ES", Verdict::kNewExtra, Verdict::kLengthMisfit},
        {"SET", Verdict::kExtraFoundBefore, Verdict::kLengthMisfit},
        {"ÊTRE", Verdict::kNewExtra, Verdict::kNewExtra},
        {"TRÈS", Verdict::kNewExtra, Verdict::kNewExtra},
        {"ÉÉÉ", Verdict::kLengthMisfit, Verdict::kLengthMisfit},
        {"TESTER", Verdict::kLengthMisfit, Verdict::kLengthMisfit},
        {"TÊTE", Verdict::kNewWord, Verdict::kNewWord},
        {"ETRES", Verdict::kUnknown, Verdict::kUnknown},
    };
    for (const auto& [word, extraFirst, lengthFirst] : cases) {
        EXPECT_EQ(judgeWord(word, answers, left, extra, JudgeOrder::kExtraWordsFirst), extraFirst) << word;
        EXPECT_EQ(judgeWord(word, answers, left, extra, JudgeOrder::kLengthFirst), lengthFirst) << word;
    }
    // With no words left no length fits, so even a five-letter word is a misfit.
    EXPECT_EQ(judgeWord("ETRES", answers, {}, extra, JudgeOrder::kExtraWordsFirst), Verdict::kLengthMisfit);
}

TEST(ExtraWords, PlacesSavedForAnotherEditionOfTheLevelMeanNothing) {
    // Places 0 and 9 name no word, so 1 and 3 remain and one of the three words counts as found.
    // Finding TEA removes place 1 only, and the stray places are kept.
    ExtraWords extra({"TEA", "ATE", "TEA"}, {0, 1, 3, 9});
    EXPECT_THAT(extra.left(), ElementsAre("TEA", "TEA"));
    EXPECT_EQ(extra.getExtraCount(), 1);

    extra.markFound("TEA");
    EXPECT_TRUE(extra.isLeft("TEA"));
    EXPECT_THAT(extra.indexes(), ElementsAre(0, 3, 9));
}

GridModel crossing() { return GridModel({{"ÉTÉ", {{2, 0}, {2, 1}, {2, 2}}}, {"FÛT", {{0, 1}, {1, 1}, {2, 1}}}}); }

TEST(GridModel, ACrossingIsOneCellAndTheBombSkipsWordsWithNothingToReveal) {
    GridModel grid = crossing();
    EXPECT_EQ(grid.cells().size(), 5);
    EXPECT_EQ(grid.findNodeWithPosition({1, 1})->wordValue, "Û");
    EXPECT_THAT(grid.checkIsDuplicated({2, 1}), ElementsAre("ÉTÉ", "FÛT"));
    EXPECT_EQ(grid.bombWordAt({2, 1}), "ÉTÉ");

    grid.showSavedHintLetter({"2_0", "2_1", "2_2"});
    // ÉTÉ has no hidden cell any more, so the bomb passes to the other word of the crossing. {2,
    // 0} lies on ÉTÉ alone and gives nothing.
    EXPECT_EQ(grid.bombWordAt({2, 1}), "FÛT");
    EXPECT_EQ(grid.bombWordAt({2, 0}), std::nullopt);
    EXPECT_EQ(grid.bombWordAt({7, 7}), std::nullopt);
}

TEST(GridModel, RestoringSkipsWhatNamesNothingAndNeverTakesACellBack) {
    GridModel grid = crossing();
    grid.showSavedWords({"OTHER", "ÉTÉ"});
    // Of these only "01", a key without a separator, changes a cell: it hints {0, 1}. The cell of
    // "2_1" is already shown by ÉTÉ and stays so.
    grid.showSavedHintLetter({"2_1", "9_9", "", "_", "x", "01"});

    EXPECT_THAT(grid.wordsLeft(), ElementsAre("FÛT"));
    EXPECT_EQ(grid.findNodeWithPosition({2, 1})->state, CellState::kShow);
    EXPECT_EQ(grid.findNodeWithPosition({0, 1})->state, CellState::kHint);
    EXPECT_EQ(grid.hiddenCells(), (std::vector<GridCell>{{1, 1}}));
}

TEST(GridModel, AnOlderKeyTakesTheFirstSplitThatNamesACell) {
    const GridWord across{"AB", {{10, 0}, {11, 0}}};
    const GridWord down{"CD", {{1, 9}, {1, 10}}};
    // "110" can mean column 1, row 10 or column 11, row 0. The shorter column is tried first, so D
    // wins, and B is found only when D's cell does not exist.
    EXPECT_EQ(GridModel({across, down}).findNodeWithKey("110")->wordValue, "D");
    EXPECT_EQ(GridModel({across}).findNodeWithKey("110")->wordValue, "B");
}

TEST(GridGeometry, CentresFitsAndFrames) {
    const Size room{688, 530};
    EXPECT_EQ((GridGeometry{{3, 0}, 100}.positionOf({0, 0})), Vec2(-150, 0));
    EXPECT_EQ((GridGeometry{{2, 2}, 100}.positionOf({2, 0})), Vec2(100, 100));
    EXPECT_FLOAT_EQ((GridGeometry{{2, 2}, 100}.fitScale(1, room)), 1);
    EXPECT_FLOAT_EQ((GridGeometry{{0, 0}, 100}.fitScale(0, room)), 1);
    // The margin is added on both sides of the largest index: (18 + 2 * 1) * 100 = 2000, and 688 /
    // 2000 = 0.344. Below, height decides: (10 + 0.6) * 100 = 1060, and 530 / 1060 = 0.5.
    EXPECT_FLOAT_EQ((GridGeometry{{18, 10}, 100}.fitScale(1, room)), 0.344f);
    EXPECT_FLOAT_EQ((GridGeometry{{2, 10}, 100}.fitScale(0.3f, room)), 0.5f);

    const GridGeometry geometry{{2, 2}, 100};
    const GridModel grid = crossing();
    EXPECT_EQ(geometry.getMaskSize(grid.cellsOf("ÉTÉ")), Rect::around({100, 0}, {150, 400}));
    EXPECT_EQ(geometry.getMaskSize(grid.cellsOf("FÛT")), Rect::around({0, 0}, {400, 150}));
    EXPECT_EQ(geometry.getMaskSize(grid.cellsOf("OTHER")), std::nullopt);
}

}  // namespace
}  // namespace qm
