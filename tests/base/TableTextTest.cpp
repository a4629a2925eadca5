/*
 * Checks the two text forms that tables are kept and sent in: the brace form of saves and layouts,
 * and JSON. Each form is tested for what it writes, what it reads back and what it refuses.
 * Expected texts are compared byte for byte, since saved copies have to keep their exact form.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "base/Json.h"
#include "base/TableText.h"

namespace qm {
namespace {

// Keys that count up from 1 are left out, and the first gap ends that: with 1, 2 and 4 the last is
// written as [4]. Whole numbers such as a time in milliseconds keep their digits, while 1e15 is
// written with an exponent.
TEST(TableText, WritesTheSavedFormAndReadsItBack) {
    const std::pair<Table, const char*> cases[] = {
        {{}, "{}"},
        {Table::list({3, 5}), "{3,5}"},
        {{{1, "a"}, {2, true}, {4, -1}}, R"({"a",true,[4]=-1})"},
        {{{20261226, Table::list({"3_5"})}, {"name", 2.29}}, R"({[20261226]={"3_5"},["name"]=2.29})"},
        {Table::list({1798291499217, 1e15, 0.5, 0.00001}), "{1798291499217,1e+15,0.5,1e-05}"},
        {Table::list({"a\",\\"}), R"({"a\",\\"})"},
    };
    for (const auto& [table, text] : cases) {
        EXPECT_EQ(transformTableToStr(table), text);
        EXPECT_TRUE(transformStrToTable(text) == table) << text;
    }
    // Bare braces as the argument give an empty text, unlike the empty Table in the first case,
    // which is written as "{}".
    EXPECT_EQ(transformTableToStr({}), "");
}

// Reads more than the saved form: semicolons, a comma at the end, bare names as keys, single
// quotes and decimal escapes, so \65 is an A. In the third case 1, .5 and -2E2 take places 1 to 3,
// and [1]=9 then replaces the 1.
TEST(TableText, ReadsWhatLayoutsAndServersWrite) {
    const std::pair<const char*, const char*> cases[] = {
        {" { finish = true } ", R"({["finish"]=true})"},
        {"{{5,4,0};{7,3,0},}", "{{5,4,0},{7,3,0}}"},
        {"{1, x=2, .5, [1]=9, -2E2}", R"({9,0.5,-200,["x"]=2})"},
        {R"({'it\'s\65\n', false})", "{\"it'sA\n\",false}"},
    };
    // Compares the rewritten text, so that only the meaning counts and not the spacing or
    // separators of the input.
    for (const auto& [text, meant] : cases) EXPECT_EQ(transformTableToStr(transformStrToTable(text).value()), meant);
}

// The text must hold one table of plain data and nothing after it. Calls, nil, tables or booleans
// as keys, unclosed quotes and numbers that overflow make it fail as a whole, with no part of it
// returned.
TEST(TableText, RefusesAnythingButData) {
    // A reader that calls itself for each brace would run out of stack here unless it limits the
    // depth.
    const std::string deep = std::string(100000, '{') + std::string(100000, '}');
    for (const std::string text :
         {"", " ", "5", "{", "{1}2", "{1 2}", "{,}", "{nil}", "{run()}", "{a=}", "{true=1}", "{[{}]=1}", "{[true]=1}",
          "{'open}", "{'\\999'}", "{1e999}", "{-inf}", "{%s%n{}", deep.c_str()}) {
        // Only the first 20 characters go into the message, or the deep case would print 200000
        // braces.
        EXPECT_FALSE(transformStrToTable(text)) << text.substr(0, 20);
    }
}

// An empty list and an empty object have to stay apart on the way through, and a time in
// milliseconds must not turn into exponent form.
TEST(Json, KeepsListsObjectsAndWholeNumbers) {
    const std::string text = R"({"a":[],"b":{},"c":[1,2.5,"é",true],"t":1798291499217})";
    EXPECT_EQ(toJson(parseJson(text).value()), text);
    EXPECT_FALSE(parseJson("{\"a\":"));
    EXPECT_FALSE(parseJson(std::string(100000, '[') + std::string(100000, ']')));
    // 1e30 is a valid number but fits no int, so the fallback comes back.
    EXPECT_EQ(parseJson("1e30")->asInt(7), 7);
}

// JSON writes characters beyond U+FFFF as two escapes. Half a pair has no UTF-8 form, so it is
// replaced and the text around it is kept, instead of the whole reply being refused. In the fourth
// case the first half stands alone and the second joins the one after it.
TEST(Json, ReadsALoneHalfOfASurrogatePairAsTheReplacementCharacterAndAWholePairAsItsCharacter) {
    // U+FFFD in UTF-8.
    constexpr char kCut[] = "\xEF\xBF\xBD";
    const std::pair<std::string, std::string> cases[] = {
        {R"("Jos\ud83d")", std::string("Jos") + kCut},
        {R"("Jos\ud83d\udcb0")", "Jos\xF0\x9F\x92\xB0"},
        {R"("\udcb0Jos")", std::string(kCut) + "Jos"},
        {R"("\uD83D\uD83D\uDCB0")", std::string(kCut) + "\xF0\x9F\x92\xB0"},
        {R"("\ud83d\n")", std::string(kCut) + "\n"},
        {R"("\ud83d\u00e9")", std::string(kCut) + "\xC3\xA9"},
        // An escaped backslash before "ud83d" is no escape of a half.
        {R"("\\ud83d")", "\\ud83d"},
        {R"("\\\ud83d")", std::string("\\") + kCut},
    };
    for (const auto& [text, read] : cases) {
        SCOPED_TRACE(text);
        // Wraps each text in an object with a field after it, which shows that reading goes on at
        // the right place.
        const auto parsed = parseJson(R"({"name":)" + text + R"(,"rest":[1]})");
        ASSERT_TRUE(parsed);
        EXPECT_EQ((*parsed)["name"], read);
        EXPECT_EQ((*parsed)["rest"], Table::list({1}));
    }
    // Replacing is only for well-formed escapes. Three digits or letters beyond F are still
    // errors.
    EXPECT_FALSE(parseJson(R"(["\ud83"])"));
    EXPECT_FALSE(parseJson(R"(["\uZZZZ"])"));
}

// Number and text come out differently here: 1e400 overflows a double and becomes the text
// "1e400", while 1e308 stays a number. 9007199254740992 is 2 to the 53rd, and the next whole
// number has no double of its own, so it is kept as text. Numbers written with a point or an
// exponent stay numbers as long as they fit.
TEST(Json, ReadsANumberBeyondADoubleAsItsTextAndTheRestAsItStands) {
    const std::pair<std::string, Value> cases[] = {
        {R"({"money":1e400,"coin":3})", Table{{"money", "1e400"}, {"coin", 3}}},
        {R"({"money": -1E+999 ,"name":"Jos\ud83d"})", Table{{"money", "-1E+999"}, {"name", "Jos\xEF\xBF\xBD"}}},
        {R"([1e400, "1e400", 2e999])", Table::list({"1e400", "1e400", "2e999"})},
        {R"({"money":1e308})", Table{{"money", 1e308}}},
        // A whole number that a double does not hold exactly keeps its digits as a text, as an id must.
        {R"([9007199254740992, -9007199254740992, 9007199254740993, -9007199254740993])",
         Table::list({9007199254740992.0, -9007199254740992.0, "9007199254740993", "-9007199254740993"})},
        {R"([18446744073709551615, -9223372036854775808, 123456789012345678901234, 1.5e20, 2E20])",
         Table::list({"18446744073709551615", "-9223372036854775808", "123456789012345678901234", 1.5e20, 2e20})},
    };
    for (const auto& [text, read] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(parseJson(text), read);
    }
    EXPECT_FALSE(parseJson(R"({"money":1e400,})")) << "what else is wrong with the text still fails it";
}

// Keys are sorted as texts, which puts "10" before "2". A nil value is left out, while a NaN, an
// infinity or jsonNull() in a list becomes null and keeps its place. If the number 1 and the text
// "1" are both keys, the text wins. Minus zero loses its sign, a slash is not escaped, and a byte
// that is no UTF-8 becomes U+FFFD.
TEST(Json, WritesWhatTheStoredCopiesAndServersAlreadyHold) {
    const std::pair<Value, const char*> cases[] = {
        {Table{{"b", Table::list()}, {"a", Table{}}, {"c", Value()}}, R"({"a":{},"b":[]})"},
        {Table{{2, "two"}, {10, "ten"}, {"x", 1}}, R"({"10":"ten","2":"two","x":1})"},
        {Table{{1, "number"}, {"1", "text"}}, R"({"1":"text"})"},
        {Table::list({-0.0, 9007199254740992.0, 1e20, 0.1, -2.5}), "[0,9007199254740992,1e+20,0.1,-2.5]"},
        {Table::list({std::nan(""), INFINITY, jsonNull()}), "[null,null,null]"},
        {"q\"\\/\b\f\n\r\t\x01\x1f\x7f", "\"q\\\"\\\\/\\b\\f\\n\\r\\t\\u0001\\u001f\x7f\""},
        {"\xc3\xa9 \xff", "\"\xc3\xa9 \xef\xbf\xbd\""},
        {Table{{"k\n", Table::list({Table{{"z", false}}})}}, R"({"k\n":[{"z":false}]})"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(toJson(value), text);
}

}  // namespace
}  // namespace qm
