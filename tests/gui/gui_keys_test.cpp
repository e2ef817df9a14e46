// The key latch and the characters typed in a frame.
#include <string>
#include <vector>

#include "gui_fixture.h"

using namespace kzx7;

namespace {

// Tests the key latch and the four-character typing routine on the headless backend, by pressing
// and releasing keys and reading vkey and keyspushed. reset_toolkit runs in both SetUp and
// TearDown, so held keys and latch state do not carry from one test into the next. clear_vkeybuf
// stands for the owner's end of frame, which re-arms released keys.
class GuiKeys : public ::testing::Test {
protected:
    void SetUp() override {
        start_headless_allegro();
        reset_toolkit();
    }
    void TearDown() override { reset_toolkit(); }

    // One call of keyspushed, released as its owner must.
    static std::string typed() {
        // keyspushed returns a new[] array. It is copied into a std::string before delete[], so
        // each caller gets a plain value.
        char* s = keyspushed();
        std::string out = s;
        delete[] s;
        return out;
    }
};

}  // namespace

TEST_F(GuiKeys, HeldKeyIsReportedOnceUntilReleasedAndSeenReleased) {
    press(KEY_TAB);
    EXPECT_TRUE(vkey(KEY_TAB));
    EXPECT_FALSE(vkey(KEY_TAB)) << "a second test in the same frame";
    for (int frame = 0; frame < 5; frame++) {
        clear_vkeybuf();
        EXPECT_FALSE(vkey(KEY_TAB)) << "still held in frame " << frame;
    }
    release(KEY_TAB);
    EXPECT_FALSE(vkey(KEY_TAB));
    clear_vkeybuf();
    press(KEY_TAB);
    EXPECT_TRUE(vkey(KEY_TAB)) << "a new press after the release was seen";
}

TEST_F(GuiKeys, ReleaseAndPressBetweenTwoClearsCountsOnce) {
    press(KEY_A);
    EXPECT_TRUE(vkey(KEY_A));
    release(KEY_A);
    press(KEY_A);  // down again before the owner re-armed it
    EXPECT_FALSE(vkey(KEY_A));
    // A is down at this clear, so the release between the two clears goes unseen and the latch
    // stays set. The second press is never reported.
    clear_vkeybuf();
    EXPECT_FALSE(vkey(KEY_A));
}

TEST_F(GuiKeys, KeyCodesOutsideTheLatchAreNeverReported) {
    press(KEY_MAX - 1);
    EXPECT_FALSE(vkey(KEY_MAX - 1));
    EXPECT_FALSE(vkey(-1));
    EXPECT_FALSE(vkey(GUI_LATCHED_KEYS));
}

TEST_F(GuiKeys, TypedCharactersOfOneFrame) {
    struct row {
        const char* what;
        std::vector<int> keys;
        const char* first;   // this frame
        const char* second;  // next frame, keys still down
    };
    // Output follows key-code order, not press order: C, A, B gives abc, and letters come before
    // digits, then stop, then space. One call gives at most four characters. A letter or digit
    // past four waits for the next call, while a stop or space past four is dropped.
    const std::vector<row> rows = {
        {"letters come in alphabetical order", {KEY_C, KEY_A, KEY_B}, "abc", ""},
        {"Shift makes capitals", {KEY_LSHIFT, KEY_Q, KEY_Z}, "QZ", ""},
        {"right Shift too", {KEY_RSHIFT, KEY_M}, "M", ""},
        {"Shift leaves digits alone", {KEY_RSHIFT, KEY_7, KEY_0}, "07", ""},
        {"letters, digits, stop, space", {KEY_SPACE, KEY_STOP, KEY_5, KEY_X}, "x5. ", ""},
        {"a fifth letter waits for the next call", {KEY_E, KEY_D, KEY_C, KEY_B, KEY_A}, "abcd", "e"},
        {"a stop beyond four is used up", {KEY_A, KEY_B, KEY_C, KEY_D, KEY_STOP}, "abcd", ""},
        {"a space beyond four is used up", {KEY_1, KEY_2, KEY_3, KEY_4, KEY_SPACE}, "1234", ""},
        {"a digit beyond four letters waits", {KEY_A, KEY_B, KEY_C, KEY_D, KEY_9}, "abcd", "9"},
        {"keypad digits, punctuation and others give nothing",
         {KEY_0_PAD, KEY_5_PAD, KEY_COMMA, KEY_SLASH, KEY_MINUS, KEY_ENTER, KEY_TAB}, "", ""},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        reset_toolkit();
        for (int k : r.keys) press(k);
        EXPECT_EQ(typed(), r.first);
        // There is no clear between the two calls, so this call shows what a held key gives in the
        // same frame.
        EXPECT_EQ(typed(), r.second);
    }
}

TEST_F(GuiKeys, CuttingTheLastCharacter) {
    char s[8] = "abc";
    del_one2(s);
    EXPECT_STREQ(s, "ab");
    char empty[4] = "";
    del_one2(empty);
    EXPECT_STREQ(empty, "");

    const char input[] = "xyz";
    char* cut = del_one(input);
    EXPECT_STREQ(cut, "xy");
    EXPECT_STREQ(input, "xyz");
    delete[] cut;
    cut = del_one("");
    EXPECT_STREQ(cut, "");
    delete[] cut;
}
