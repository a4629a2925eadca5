/*
 * Checks two parts of the word list without starting the game: the order in which hints open
 * letters, and where the layout puts the words within a panel.
 */
#include <gmock/gmock.h>

#include "screens/challenge/lists/ListLayout.h"
#include "screens/challenge/lists/WordList.h"

namespace qm {
namespace {

constexpr Size kPanel{768, 530};
constexpr float kCell = 112;

// Takes the list by value, so both orders start from the same state. The loop ends because each
// hint removes its cell from those that next can return.
std::string hintAll(WordList list, std::optional<ListCell> (WordList::*next)() const) {
    std::string letters;
    while (const std::optional<ListCell> cell = (list.*next)()) {
        letters += list.letterAt(*cell);
        list.hint(*cell);
    }
    return letters;
}

TEST(WordList, HintsPassOverGivenLettersAndFoundWords) {
    WordList list({"CAT", "DOG", "EMU"});
    EXPECT_TRUE(list.give({0, 0}));
    // CAT has letters 0 to 2 and the list has words 0 to 2, so both cells lie outside it.
    EXPECT_FALSE(list.give({0, 3}));
    EXPECT_FALSE(list.give({3, 0}));
    list.markFound(2);
    // By turns the two open words alternate, A, D, T, O, and G follows once CAT is full.
    EXPECT_EQ(hintAll(list, &WordList::nextHintByTurns), "ADTOG");
    EXPECT_EQ(hintAll(list, &WordList::nextHintByWord), "ATDOG");
}

TEST(ListLayout, ThreeWordsAreCentredAndFiveStandInTwoColumns) {
    const ListLayout three = layOutList({3, 3, 5}, kCell, kPanel, 0);
    EXPECT_EQ(three.scale, 1);
    // A start is the centre of the first letter: three cells of 112 begin at -112, five at -224.
    EXPECT_THAT(three.starts, testing::ElementsAre(Vec2{-112, 132.5f}, Vec2{-112, 0}, Vec2{-224, -132.5f}));

    const ListLayout five = layOutList({3, 3, 4, 4, 5}, kCell, kPanel, 0);
    // The columns are as wide as their longest words, 4 and 5 cells, with 70 between: 9 * 112 + 70
    // = 1078.
    EXPECT_FLOAT_EQ(five.scale, 628.f / 1078);
    EXPECT_EQ(five.starts[0].x, five.starts[2].x);
    EXPECT_EQ(five.starts[3], five.starts[0] + (Vec2{4 * kCell + 70, 0}));
    EXPECT_EQ(five.starts[4].y, five.starts[1].y);
}

// A star challenge lists only the words found so far, which may all be short.
TEST(ListLayout, ManyShortWordsNeitherOverlapNorLeaveThePanel) {
    for (const float drop : {0.f, 50.f}) {
        for (int count = 2; count <= 12; ++count) {
            const ListLayout rows = layOutList(std::vector<int>(count, 3), kCell, kPanel, drop);
            EXPECT_GE(rows.starts[0].y - rows.starts[1].y, kCell - 0.01f) << count;
            // Starts are unscaled centres, so half a cell is added before scaling. With a drop of
            // 50 the limit is 265 - 50 = 215.
            const float halfHeight = (rows.starts[0].y + kCell / 2) * rows.scale;
            EXPECT_LE(halfHeight, kPanel.height / 2 - drop + 0.01f) << count;
        }
    }
}

}  // namespace
}  // namespace qm
