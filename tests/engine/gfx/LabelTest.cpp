/*
 * Measures strings with the label itself and uses those widths both as box sizes and as expected
 * results, so the line-break cases need no pixel numbers. The fixed heights rest on one line of
 * size 40 being 50 high. Later tests cover shrinking, caret positions, reports of missing letters,
 * and glyphs that must not depend on what was drawn earlier.
 */
#include "engine/gfx/Label.h"
#include "engine/gfx/Typeface.h"
#include "support/EngineTest.h"
#include "support/Faults.h"

namespace qm {
namespace {

using LabelTest = EngineTest;

float widthOf(const std::string& text) { return Label(text, kTextFont, 40).getTextSize().width; }

TEST_F(LabelTest, BreaksLinesWhereAReaderExpects) {
    const struct {
        std::string text, boxHolds, widestLine;
        int lines;
    } cases[] = {
        // A last word is not left alone on its line while the word before fits beside it.
        {"one two three", "one two th", "two three", 2},
        {"one two three", "one two", "one two", 2},
        {"one two\nthree", "one two th", "one two", 2},
        {"one\n\ntwo\n", "one two three", "two", 4},
        {"Bonus-Wort", "Bonus-Wor", "Bonus-", 2},
        {"Et bravo !", "Et bravo ", "bravo !", 2},
        {"mmmmm", "mmi", "mm", 3},
        {"exactly this", "exactly this", "exactly this", 1},
    };
    for (const auto& each : cases) {
        Label label(each.text, kTextFont, 40);
        // A height of 0 sets no limit: the content grows by 50 a line and does not count as
        // overflowing.
        label.setDimensions({widthOf(each.boxHolds), 0});
        EXPECT_EQ(label.getLineCount(), each.lines) << each.text;
        EXPECT_NEAR(label.getTextSize().width, widthOf(each.widestLine), 0.01) << each.text;
        EXPECT_FLOAT_EQ(label.getContentSize().height, each.lines * 50.f);
        EXPECT_FALSE(label.isOverflowing());
    }
}

TEST_F(LabelTest, ShrinksNoMoreThanItMustAndOwnsUpToOverflow) {
    Label label("Herzlichen Glückwunsch", kTextFont, 40);
    // The width would allow a factor of 0.81, but a line of 50 in a height of 40 allows only 40 /
    // 50 = 0.8, so the height decides. Two lines would need 0.4.
    label.setDimensions({widthOf(label.getString()) * 0.81f, 40});
    EXPECT_TRUE(label.isOverflowing());

    label.setShrinkToFit(true);
    EXPECT_FALSE(label.isOverflowing());
    EXPECT_NEAR(label.getShrinkFactor(), 0.8f, 0.01f);

    label.setDimensions({widthOf("Glückwunsch") * 0.9f, 500});
    EXPECT_EQ(label.getLineCount(), 2) << "a word is shrunk rather than split";

    label.setDimensions({30, 20});
    EXPECT_TRUE(label.isOverflowing());
}

TEST_F(LabelTest, AlignsInItsBoxAndKerns) {
    Label label("ab\ncd", kTextFont, 40);
    label.setDimensions({300, 200});
    label.setLineSpacing(-10);
    label.setHorizontalAlignment(HAlign::kRight);
    label.setVerticalAlignment(VAlign::kTop);
    // Both lines end at x 300. The middle of the first is at 200 - 25 = 175; the spacing of -10
    // makes the step 50 - 10 = 40, hence 135 for the second. Index 99 lies beyond the text and
    // gives its end.
    EXPECT_LT(label.getCaretPosition(2).distanceTo({300, 175}), 0.01f);
    EXPECT_LT(label.getCaretPosition(99).distanceTo({300, 135}), 0.01f);

    EXPECT_LT(widthOf("AV"), widthOf("A") + widthOf("V") - 1);
}

TEST_F(LabelTest, MissingLetterIsAFaultOnlyInOurOwnText) {
    for (const char* font : {kTitleFont, kTextFont, kHeavyTextFont}) Label("ÀÂÇÈÉÊËÎÏÔÙÛÄÖÜßœ€«»…’", font, 30);
    Label name;
    name.setOutsideText(true);
    name.setString("አ\xff\xc3");

    ExpectedFaults faults;
    Label ours("አ", kTextFont, 30);
    // A change of size must not report the same letter a second time.
    ours.setFontSize(20);
    EXPECT_THAT(faults.lines, testing::ElementsAre(testing::HasSubstr("U+12A0")));
}

TEST_F(LabelTest, ALetterLooksTheSameAtWhateverSizeTheFontLastDrew) {
    const auto pixelsOf = [](const GlyphImage& glyph) {
        std::vector<int> alphas;
        for (int y = 0; y < glyph.pixels.height(); ++y)
            for (int x = 0; x < glyph.pixels.width(); ++x) alphas.push_back(glyph.pixels.at(x, y).a);
        return std::tuple(glyph.pixels.width(), glyph.pixels.height(), glyph.corner.x, glyph.corner.y, alphas);
    };
    Typeface fresh("Baloo2-ExtraBold.ttf");
    Typeface used("Baloo2-ExtraBold.ttf");
    for (const auto& [size, outline] : {std::pair(88, 0), std::pair(30, 2), std::pair(152, 6), std::pair(16, 0)}) {
        // Only g is drawn here, so Q is new to this typeface when the comparison begins.
        used.render(U'g', size, outline);
    }

    for (const auto& [size, outline] : {std::pair(40, 3), std::pair(40, 0), std::pair(116, 5)}) {
        const auto drawn = pixelsOf(used.render(U'Q', size, outline));
        EXPECT_EQ(drawn, pixelsOf(fresh.render(U'Q', size, outline))) << size << " " << outline;
        // Two empty glyphs would be equal too, so the width must also exceed 13 at size 40 and 38
        // at 116.
        EXPECT_GT(std::get<0>(drawn), size / 3) << size;
    }
}

}  // namespace
}  // namespace qm
