/*
 * Pins down the small helpers for texts, numbers, ids, times, lists and curves by their edge
 * cases. Most tests are tables of input and expected result, with nil or nullopt standing for "no
 * answer". Expected doubles are compared exactly, so the inputs are chosen to come out without
 * rounding.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "base/Dates.h"
#include "base/Lists.h"
#include "base/Numbers.h"
#include "base/Strings.h"

namespace qm {
namespace {

using testing::ElementsAre;

// Four pieces come from three separators, and an empty text still gives one empty piece, so the
// result is never an empty list.
TEST(Strings, SplitKeepsEmptyPieces) {
    EXPECT_THAT(split("a,,b,", ","), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(split("", "Path=/,"), ElementsAre(""));
}

// Positions go first, so a name that a position brings in is filled as well: $1 becomes <<n>> and
// that becomes "true". Unknown names and a lone $ stay as they are. In <<<n>> the innermost pair
// counts and one < is left over.
TEST(Strings, TemplatesFillPositionsThenNames) {
    EXPECT_EQ(mstr("<<m>>:<<s>> <<gone>>", {{"m", "05"}, {"s", 7}}), "05:7 <<gone>>");
    EXPECT_EQ(mstr("$1 $2 $ <<<n>>", {{1, "<<n>>"}, {"n", true}}), "true 2 $ <true");
}

// É takes two bytes but is one letter, so an index past the second letter of "ÖL" finds nothing. A
// character cut off after two of its three bytes still counts as one letter, which makes 2 with
// the A.
TEST(Strings, LettersAreCountedInCharacters) {
    EXPECT_THAT(lettersOf("ÉTÉ"), ElementsAre("É", "T", "É"));
    EXPECT_EQ(getLetterFromStrByIndex("ÖL", 3), std::nullopt);
    EXPECT_EQ(getLettersNumFromStr("A\xE2\x82"), 2);
}

// White space around a number is ignored, but anything else left over refuses the whole text.
// "+3", "0x10", "nan" and "inf" are refused although strtod would take them, and 1e999 because it
// overflows.
TEST(Strings, ANumberIsAJsonNumberOrATextThatSpellsOneInFull) {
    const Value kNone;
    const std::pair<Value, Value> cases[] = {
        {50, 50},
        {-3.5, -3.5},
        {"50", 50},
        {" 50.00 ", 50},
        {"\t7\r\n", 7},
        {"1e2", 100},
        {"-3", -3},
        {"0.5", 0.5},
        {"50abc", kNone},
        {"5 0", kNone},
        {"1,5", kNone},
        {"+3", kNone},
        {"0x10", kNone},
        {"nan", kNone},
        {"inf", kNone},
        {"1e999", kNone},
        {"", kNone},
        {"  ", kNone},
        {true, kNone},
        {Table{{"amount", 5}}, kNone},
        {Table::list({5}), kNone},
        {kNone, kNone},
    };
    for (const auto& [value, number] : cases) {
        SCOPED_TRACE(value.toText());
        EXPECT_EQ(numberOf(value), number);
    }
    // Kept out of the table because a NaN equals nothing, not even itself, so only isNil() can
    // tell.
    EXPECT_TRUE(numberOf(std::nan("")).isNil());
}

// The limit is 100000000000. One less is still read as seconds and multiplied by 1000, while the
// limit itself is taken as milliseconds and left alone.
TEST(Strings, ATimeIsInSecondsBelowAHundredBillionAndInMillisecondsFromThere) {
    const Value kNone;
    const std::pair<Value, Value> cases[] = {
        {1781524800, 1781524800000.0},
        {"1781524800", 1781524800000.0},
        {1781524800000, 1781524800000.0},
        {" 1781524800000 ", 1781524800000.0},
        {99999999999, 99999999999000.0},
        {100000000000, 100000000000.0},
        {0, 0},
        {"soon", kNone},
        {kNone, kNone},
    };
    for (const auto& [value, millis] : cases) {
        SCOPED_TRACE(value.toText());
        EXPECT_EQ(epochMillisOf(value), millis);
    }
    // The 999 milliseconds are cut off, not rounded up to the next second.
    EXPECT_EQ(epochSecondsOf(1781524800999), 1781524800);
    EXPECT_EQ(epochSecondsOf("1781524800"), 1781524800);
}

// An id is a name and no quantity: "007" keeps its zeros and the text "1e4" does not become 10000.
// Only the spaces around it go. Values that are neither number nor text give an empty id.
TEST(Strings, AnIdIsItsDigitsOrItsTextAsItStands) {
    const std::pair<Value, const char*> cases[] = {
        {10001, "10001"},
        {100000000000001, "100000000000001"},
        // Beyond 64 bits, the digits of the number as it was read rather than none.
        {1e20, "100000000000000000000"},
        {"10001", "10001"},
        {" 10001 ", "10001"},
        {"007", "007"},
        {"1e4", "1e4"},
        {"", ""},
        {Value(), ""},
        {Table::list(), ""},
        {true, ""},
    };
    for (const auto& [value, id] : cases) EXPECT_EQ(idOf(value), id) << value.toText();
}

// Hours are not wrapped at 24 or 100, and the two-part form carries them over into minutes: 3725 s
// is 62 min 5 s. The short form skips parts that are zero, shows nothing below a day once there
// are days, and turns 0.2 s into 1S rather than nothing.
TEST(Dates, FormatsDurations) {
    EXPECT_EQ(transformTimeTo3NumStr(3725), "01:02:05");
    EXPECT_EQ(transformTimeTo3NumStr(360000), "100:00:00");
    EXPECT_EQ(transformTimeTo2NumStr(3725), "62:05");
    EXPECT_EQ(transformTimeToMinuteSecondMicrosecondNumStr(65.25), "01'05.25\"");
    EXPECT_EQ(transformTimeToStr(2 * 86400 + 61), "2D");
    EXPECT_EQ(transformTimeToStr(3605), "1H5S");
    EXPECT_EQ(transformTimeToStr(0.2), "1S");
}

// Created at 23:30, the day has 1800 s left. Exactly 1800 s later is midnight, which still counts
// as day 1, and one second more makes it day 2.
TEST(Dates, MidnightCountsToTheDayBefore) {
    const auto created = toEpoch({2026, 3, 1, 23, 30});
    EXPECT_EQ(dayNumberSince(created, 1800), 1);
    EXPECT_EQ(dayNumberSince(created, 1801), 2);
    EXPECT_EQ(dayNumberSince(created, 1800 + kSecondsPerDay), 2);
    EXPECT_EQ(daysInMonth(2028, 2), 29);
}

// A stable sort would leave A, B, C and fail here. Swapping the last of the equal records to the
// front at each step gives C, B, A and then C, A, B.
TEST(Lists, EqualRecordsComeOutLastFirst) {
    using Record = std::pair<int, char>;
    std::vector<Record> records{{1, 'A'}, {1, 'B'}, {1, 'C'}};
    selectSortByKeyName(records, &Record::first);
    EXPECT_THAT(records, ElementsAre(Record{1, 'C'}, Record{1, 'A'}, Record{1, 'B'}));
}

TEST(Numbers, ExtremesCutsAndCurves) {
    const std::vector<double> numbers{2, -1.5, 7};
    EXPECT_EQ(sortSmallest(numbers), -1.5);
    EXPECT_EQ(sortBiggest(numbers), 7);
    EXPECT_EQ(sortBiggest({}), std::nullopt);
    // Cuts towards zero, where rounding down would give -3.
    EXPECT_EQ(transformFloatToInt(-2.9), -2);

    // Declared here to show that the curve takes any point type with an x and a y.
    struct Point {
        double x, y;
    };
    // At 0.5 the four points weigh 1/8, 3/8, 3/8 and 1/8. That makes x = 3 + 1 = 4 and y = 3 + 3 =
    // 6, both exact in binary.
    const std::vector<Point> arch{{0, 0}, {0, 8}, {8, 8}, {8, 0}};
    EXPECT_EQ(bezieerat(arch, 0.5).x, 4);
    EXPECT_EQ(bezieerat(arch, 0.5).y, 6);
    EXPECT_EQ(bezieerat(arch, 1).x, 8);
}

}  // namespace
}  // namespace qm
