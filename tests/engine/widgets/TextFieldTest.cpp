/*
 * Types into text fields by emitting the director's text and key signals, not by calling the
 * field, so focus alone decides which field changes. The tests cover the caret and the length
 * limit, the ways focus moves or is lost, and a field that goes away inside its own callback.
 */
#include "engine/widgets/Button.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/WidgetFixture.h"

namespace qm {
namespace {

using enum EditKey;

class TextEntry : public WidgetFixture {
protected:
    void type(const std::string& text) { engine.director.textTyped.emit(text); }
    void press(std::initializer_list<EditKey> keys) {
        for (const EditKey key : keys) engine.director.editKeyPressed.emit(key);
    }

    TextField* field = place<TextField>(scene(), {300, 300}, {400, 80});
};

TEST_F(TextEntry, EditsAndCountsWholeCharacters) {
    int changes = 0;
    field->onChanged([&] { ++changes; });
    field->setMaxLength(5);
    tap({300, 300});
    // The line break is dropped and the limit of 5 counts characters, not bytes: "Grüße" fits
    // although it takes 7 bytes in UTF-8.
    type("Grü\nße!!");
    EXPECT_EQ(field->getString(), "Grüße");
    type("x");
    // kDelete at the end does nothing, kLeft and kBackspace take out the "ß", kBackspace and kLeft
    // at the start do nothing, and the last kDelete removes the "G". That leaves "rüe" with the
    // caret in front.
    press({kDelete, kLeft, kBackspace, kHome, kBackspace, kLeft, kDelete});
    type("É");
    EXPECT_EQ(field->getString(), "Érüe");
    // Typing, two removals and the "É" make four. The "x" refused by the full field and the keys
    // without effect report nothing.
    EXPECT_EQ(changes, 4);

    press({kEnd, kRight});
    // A lead byte without its continuation is not valid UTF-8 and turns into the replacement
    // character.
    type("\xC3");
    EXPECT_EQ(field->getString(), "Érüe\uFFFD");
}

TEST_F(TextEntry, OnlyTheFocusedFieldHearsTheKeys) {
    auto* other = place<TextField>(scene(), {300, 500}, {400, 80});
    place<Button>(scene(), {300, 700}, {400, 80});
    tap({300, 300});
    type("a");
    other->setFocused(true);
    type("b");
    // A tap on another widget takes the focus away, so "c" reaches no field.
    tap({300, 700});
    type("c");
    tap({300, 300});
    field->setVisible(false);
    // A hidden field has lost its focus once frames have run, so "d" is dropped.
    runFor(0.1f);
    type("d");
    EXPECT_EQ(field->getString(), "a");
    EXPECT_EQ(other->getString(), "b");
    EXPECT_EQ(TextField::findFocused(), nullptr);
}

TEST_F(TextEntry, ReturnMayRemoveTheField) {
    std::string entered;
    field->onReturn([&] {
        entered += field->getString();
        // The field leaves the scene while its own handler is still running. The second kReturn
        // must then find no listener, or "42" would be entered twice.
        field->removeFromParent();
    });
    tap({300, 300});
    type("42");
    press({kReturn, kReturn});
    EXPECT_EQ(entered, "42");
}

}  // namespace
}  // namespace qm
