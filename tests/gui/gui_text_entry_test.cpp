// Every printable character typed into a field, and the field's replace
// on first key.
#include "gui/gui_text_entry.h"

#include <string>
#include <vector>

#include "gui_fixture.h"

using namespace kzx7;

namespace {

// Tests keyspushed(every_printable) and type_into_field. The first types each printable key,
// shifted signs and keypad included. The second applies one frame's keys to a control's input
// under a replace flag. A key only types again after lift releases it and clears the latch, so
// each step taps, edits, then lifts. While replace is set, the first character overwrites the
// whole text, and any key that edits the field clears the flag.
class GuiTextEntry : public ::testing::Test {
protected:
    void SetUp() override {
        start_headless_allegro();
        reset_toolkit();
    }
    void TearDown() override { reset_toolkit(); }
};

// One frame with `keys` down, then all released and the latch re-armed.
void tap(std::initializer_list<int> keys) {
    for (int k : keys) press(k);
}
void lift(std::initializer_list<int> keys) {
    for (int k : keys) release(k);
    clear_vkeybuf();
}

}  // namespace

TEST_F(GuiTextEntry, EveryPrintableCharacterWithAndWithoutShift) {
    struct row {
        const char* what;
        std::vector<int> keys;
        const char* typed;
    };
    // Order follows key codes and there is no four-character cap: E..A gives abcde, letters come
    // before digits, and with Shift 0 and 1 become ) and !, giving Q)!.
    const std::vector<row> rows = {
        {"more than four letters at once", {KEY_E, KEY_D, KEY_C, KEY_B, KEY_A}, "abcde"},
        {"Shift gives capitals and the digits' signs", {KEY_LSHIFT, KEY_Q, KEY_1, KEY_0}, "Q)!"},
        {"minus and underscore", {KEY_MINUS}, "-"},
        {"underscore", {KEY_RSHIFT, KEY_MINUS}, "_"},
        {"punctuation", {KEY_COMMA, KEY_STOP, KEY_SLASH, KEY_COLON, KEY_QUOTE, KEY_EQUALS}, "=;',./"},
        {"brackets and backslash with Shift", {KEY_LSHIFT, KEY_OPENBRACE, KEY_CLOSEBRACE, KEY_BACKSLASH}, "{}|"},
        {"the keypad", {KEY_5_PAD, KEY_MINUS_PAD, KEY_PLUS_PAD, KEY_ASTERISK, KEY_SLASH_PAD}, "5/*-+"},
        {"space, and keys that are no character", {KEY_SPACE, KEY_ENTER, KEY_TAB, KEY_F2, KEY_LEFT}, " "},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        reset_toolkit();
        for (int k : r.keys) press(k);
        EXPECT_EQ(keyspushed(every_printable), r.typed);
        EXPECT_EQ(keyspushed(every_printable), "") << "a held key is typed once";
    }
}

// The four-character routine keeps to letters, digits, stop and space.
TEST_F(GuiTextEntry, TheFourCharacterRoutineIsUnchanged) {
    // Minus is not a letter, digit, stop or space, so the plain routine drops it and gives only a.
    press(KEY_MINUS);
    press(KEY_A);
    char* s = keyspushed();
    EXPECT_STREQ(s, "a");
    delete[] s;
}

TEST_F(GuiTextEntry, FirstCharacterReplacesThenTypingAppendsAndBackspaceDeletes) {
    GUI_object field;
    field.kind = GUI_TEXTFIELD;
    // With replace true, the first character typed replaces "None" whole.
    std::snprintf(field.input, sizeof field.input, "None");
    bool replace = true;

    EXPECT_FALSE(type_into_field(field, replace)) << "no key";
    EXPECT_TRUE(replace);
    tap({KEY_MINUS});
    EXPECT_TRUE(type_into_field(field, replace));
    EXPECT_STREQ(field.input, "-");
    EXPECT_FALSE(replace);
    lift({KEY_MINUS});
    tap({KEY_4});
    type_into_field(field, replace);
    EXPECT_STREQ(field.input, "-4") << "the second character appends";
    lift({KEY_4});
    tap({KEY_BACKSPACE});
    type_into_field(field, replace);
    EXPECT_STREQ(field.input, "-");
    // Backspace is still held and has not been re-armed, so nothing more is deleted.
    type_into_field(field, replace);
    EXPECT_STREQ(field.input, "-") << "a held Backspace deletes once";
    lift({KEY_BACKSPACE});

    // Backspace first, after the focus came: it deletes and ends replacing.
    std::snprintf(field.input, sizeof field.input, "arena");
    replace = true;
    tap({KEY_BACKSPACE});
    type_into_field(field, replace);
    lift({KEY_BACKSPACE});
    // The Backspace ended replacing, so S is appended to "aren", giving "arens".
    tap({KEY_S});
    type_into_field(field, replace);
    EXPECT_STREQ(field.input, "arens");
    lift({KEY_S});

    // Delete clears the whole field, not one character.
    tap({KEY_DEL});
    type_into_field(field, replace);
    EXPECT_STREQ(field.input, "");
}

TEST_F(GuiTextEntry, TypingStopsAtTheFieldsLastPlace) {
    GUI_object field;
    // GUI_INPUT_SIZE - 2 characters leave room for one more before the terminator. Of A and B only
    // a fits, at index GUI_INPUT_SIZE - 2, and b is dropped.
    std::memset(field.input, 'x', GUI_INPUT_SIZE - 2);
    field.input[GUI_INPUT_SIZE - 2] = '\0';
    bool replace = false;
    tap({KEY_A, KEY_B});
    type_into_field(field, replace);
    EXPECT_EQ(std::strlen(field.input), static_cast<std::size_t>(GUI_INPUT_SIZE - 1));
    EXPECT_EQ(field.input[GUI_INPUT_SIZE - 2], 'a');
}
