// Drawing controls from the probe skin: which skin cell lands where, the
// caret, list rows, wrapped text and the focus frame.
#include <algorithm>
#include <string>
#include <vector>

#include "gui/internal/gui_skin_cells.h"
#include "gui_fixture.h"

using namespace kzx7;

namespace {

struct sample {
    int x, y;  // target pixel
    // sx and sy are the skin coordinates of the cell whose probe colour is expected at the target
    // pixel.
    int sx, sy;  // skin cell expected there (sx < 0: the backdrop)
};

void expect_samples(BITMAP* target, const std::vector<sample>& samples) {
    for (const sample& s : samples) {
        const int want = s.sx < 0 ? backdrop : probe(s.sx, s.sy);
        EXPECT_EQ(getpixel(target, s.x, s.y), want) << "at (" << s.x << ", " << s.y << ")";
    }
}

// Skin x of each piece of a nine-piece frame, with each cell 25 pixels wide.
constexpr int TL = 0, TR = 25, BL = 50, BR = 75, LE = 100, RE = 125, TE = 150, BE = 175, IN = 200;

}  // namespace

TEST_F(GuiTest, NinePieceFramesOfButtonsAndBoxes) {
    struct row {
        const char* what;
        int kind, state, w, h;
        int r;  // skin row
        std::vector<sample> samples;
    };
    const std::vector<row> rows = {
        {"75 x 50: edges and corners cover the interior", GUI_BUTTON, 0, 75, 50, 25,
         {{110, 110, TL, 0}, {135, 110, TE, 0}, {160, 110, TR, 0},
          {110, 135, BL, 0}, {135, 135, BE, 0}, {160, 135, BR, 0},
          {174, 149, BR, 0}, {175, 140, -1, 0}, {140, 150, -1, 0}}},
        {"60 x 60: one interior cell shows between overlapping edges", GUI_BUTTON, 0, 60, 60, 25,
         {{110, 110, TL, 0}, {130, 110, TE, 0}, {150, 110, TR, 0},
          {110, 130, LE, 0}, {130, 130, IN, 0}, {145, 130, RE, 0},
          {110, 150, BL, 0}, {130, 145, BE, 0}, {150, 150, BR, 0},
          {134, 134, IN, 0}, {135, 134, RE, 0}, {134, 135, BE, 0},
          {159, 159, BR, 0}, {160, 159, -1, 0}, {159, 160, -1, 0}}},
        {"a pressed button takes the row below", GUI_BUTTON, 1, 75, 75, 50,
         {{110, 110, TL, 0}, {135, 135, IN, 0}, {160, 160, BR, 0}}},
        {"a text box takes the box row", GUI_TEXTBOX, 0, 50, 50, 100,
         {{110, 110, TL, 0}, {135, 110, TR, 0}, {110, 135, BL, 0}, {135, 135, BR, 0}}},
        {"a list box takes the box row", GUI_LISTBOX, 0, 75, 75, 100,
         {{110, 110, TL, 0}, {135, 135, IN, 0}, {135, 160, BE, 0}, {160, 135, RE, 0}}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        clear_to_color(target, backdrop);
        GUI_object c = make_control(r.kind, 100, 100, r.w, r.h);
        c.state = r.state;
        c.color = 255;
        // A list with maxval -1 has no rows, so only its frame is drawn.
        c.maxval = -1;  // a list with no rows
        c.draw_me(target, skin);
        // The rows give only skin x. Each sample's sy is replaced by the control's skin row: 25
        // for a button at rest, 50 when pressed, 100 for text and list boxes.
        std::vector<sample> fixed = r.samples;
        for (sample& s : fixed)
            if (s.sx >= 0) s.sy = r.r;
        expect_samples(target, fixed);
    }
}

TEST_F(GuiTest, SingleCellControlsAndBars) {
    struct row {
        const char* what;
        GUI_object c;
        std::vector<sample> samples;
    };
    // Returns a copy of the control with state, value and range set.
    auto with = [](GUI_object c, int state, int value, int minval, int maxval) {
        c.state = state;
        c.value = value;
        c.minval = minval;
        c.maxval = maxval;
        return c;
    };
    // A check box is drawn as one 25 x 25 cell whatever its size. A text field draws its left end,
    // middle cells and then a right end in its last 25 pixels (165..189 of a 90-wide field). A
    // picture uses minval and maxval as the skin source x and y: its 50 x 30 region from (150, 75)
    // spans cells 150 and 175 across, and rows 75 and 100 down.
    const std::vector<row> rows = {
        {"check box at rest", with(make_control(GUI_CHECKBOX, 100, 100, 200, 40), 0, 0, 0, 0),
         {{100, 100, 225, 25}, {124, 124, 225, 25}, {125, 110, -1, 0}, {110, 125, -1, 0}}},
        {"check box ticked", with(make_control(GUI_CHECKBOX, 100, 100, 25, 25), 1, 0, 0, 0),
         {{112, 112, 225, 50}}},
        {"scroll bar, thumb a quarter down its travel",
         with(make_control(GUI_SCROLLBAR, 100, 100, 25, 175), 0, 3, 0, 12),
         // travel h - 75 = 100; t = 3 / 12 * 100 = 25: thumb at y + 50
         {{112, 110, 250, 25}, {112, 135, 300, 25}, {112, 150, 300, 50}, {112, 174, 300, 50},
          {112, 175, 300, 25}, {112, 264, 275, 25}, {137, 150, -1, 0}}},
        {"scroll bar pressed shows both arrows pressed",
         with(make_control(GUI_SCROLLBAR, 100, 100, 25, 100), 1, 0, 0, 10),
         {{112, 110, 250, 50}, {112, 185, 275, 50}, {112, 130, 300, 50}}},
        {"scroll bar with an empty range: thumb at the start",
         with(make_control(GUI_SCROLLBAR, 100, 100, 25, 100), 0, 4, 4, 4),
         {{112, 130, 300, 50}, {112, 160, 300, 25}}},
        {"text field: middle cells, then its ends",
         with(make_control(GUI_TEXTFIELD, 100, 100, 90, 40), 0, 0, 0, 0),
         {{110, 110, 225, 100}, {130, 110, 275, 100}, {155, 110, 275, 100}, {170, 110, 250, 100},
          {189, 110, 250, 100}, {190, 110, -1, 0}, {110, 125, -1, 0}}},
        {"slider at its middle value", with(make_control(GUI_SLIDER, 100, 100, 125, 25), 0, 50, 0, 100),
         // t = 50 / 100 * 100 = 50; overlay masked over track and thumb
         {{105, 110, 225, 75}, {130, 110, 275, 75}, {160, 110, 275, 75}, {215, 110, 250, 75}}},
        {"picture: a region of the skin", with(make_control(GUI_PICTURE, 100, 100, 50, 30), 0, 0, 150, 75),
         {{100, 100, 150, 75}, {124, 110, 150, 75}, {125, 110, 175, 75}, {149, 124, 175, 75},
          {110, 125, 150, 100}, {150, 110, -1, 0}, {110, 130, -1, 0}}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        clear_to_color(target, backdrop);
        r.c.draw_me(target, skin);
        expect_samples(target, r.samples);
    }
}

TEST_F(GuiTest, SliderThumbSitsUnderTheMaskedOverlay) {
    // The overlay's middle is see-through in its centre, as in a real skin.
    rectfill(skin, 225, 75 + 5, 299, 75 + 19, 0);
    struct row {
        int value, minval, maxval, thumb_x;
    };
    // thumb_x = 100 + (value - minval) * 100 / (maxval - minval), so 50 of 0..100 puts it at 150.
    // The empty range 7..7 puts it at the start.
    const row rows[] = {{50, 0, 100, 150}, {0, 0, 100, 100}, {100, 0, 100, 200}, {7, 7, 7, 100}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.value);
        clear_to_color(target, backdrop);
        GUI_object s = make_control(GUI_SLIDER, 100, 100, 125, 60);
        s.value = r.value;
        s.minval = r.minval;
        s.maxval = r.maxval;
        s.draw_me(target, skin);
        // 25 * 15 is the thumb's width times the hole's height: the overlay hides everything else
        // in the band.
        EXPECT_EQ(count_colour(target, 100, 105, 224, 119, probe(300, 75)), 25 * 15)
            << "only the thumb's see-through middle shows";
        EXPECT_EQ(getpixel(target, r.thumb_x + 12, 112), probe(300, 75));
        EXPECT_EQ(getpixel(target, 112, 130), backdrop) << "drawn one cell tall";
    }
}

TEST_F(GuiTest, TextFieldCaretBlinksWithTheCursorAndFollowsTheText) {
    struct row {
        const char* input;
        int frame;
        bool lit;
    };
    const row rows[] = {{"ab", 0, true},  {"ab", 1, true},  {"ab", 2, true}, {"ab", 3, false},
                        {"ab", 4, false}, {"ab", 5, false}, {"", 0, true},   {"", 5, false}};
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << '"' << r.input << "\" frame " << r.frame);
        clear_to_color(target, backdrop);
        GUI_object f = make_control(GUI_TEXTFIELD, 200, 200, 100, 25);
        std::strcpy(f.input, r.input);
        f.color = Cwhite;
        f.selected = true;
        cursorang = r.frame;
        f.draw_me(target, skin);
        // Text starts 5 pixels in and each character is 8 pixels wide, so the caret follows "ab"
        // at 205 + 16 = 221.
        const int column = 205 + 8 * static_cast<int>(std::strlen(r.input));
        // The caret is 10 pixels tall (208..217). Cursor frames 0..2 light it and frames 3..5
        // leave it dark.
        EXPECT_EQ(count_colour(target, column, 208, column, 217, Cwhite), r.lit ? 10 : 0);
        EXPECT_EQ(getpixel(target, column, 207), probe(225, 100));
        EXPECT_EQ(getpixel(target, column, 218), probe(225, 100));
    }
    // Without the focus there is no caret.
    clear_to_color(target, backdrop);
    GUI_object f = make_control(GUI_TEXTFIELD, 200, 200, 100, 25);
    f.color = Cwhite;
    cursorang = 0;
    f.draw_me(target, skin);
    EXPECT_EQ(count_colour(target, 205, 208, 205, 217, Cwhite), 0);
}

TEST_F(GuiTest, LabelsOfBoxesAndFieldsEndFivePixelsLeftOfThem) {
    const int kinds[] = {GUI_TEXTFIELD, GUI_TEXTBOX, GUI_SLIDER, GUI_LISTBOX};
    for (int kind : kinds) {
        SCOPED_TRACE(kind);
        clear_to_color(target, backdrop);
        GUI_object c = make_control(kind, 300, 100, 100, 50);
        c.maxval = -1;
        std::strcpy(c.text, "Name");
        c.color = Cwhite;
        c.draw_me(target, skin);
        // "Name" is 4 characters of 8 pixels, so the label spans 263..294 and ends 5 pixels left
        // of x 300.
        const int top = kind == GUI_TEXTFIELD || kind == GUI_SLIDER ? 108 : 121;
        EXPECT_GT(count_colour(target, 263, top, 294, top + 7, Cwhite), 10);
        EXPECT_EQ(count_colour(target, 295, 90, 299, 160, Cwhite), 0);
        EXPECT_EQ(count_colour(target, 250, top - 3, 299, top - 1, Cwhite), 0);
    }
}

namespace {

// Rows of the list table whose lengths tell them apart: row r is r + 1 "W"s
// (49 at most).
void fill_rows(int count) {
    for (int r = 0; r < count; r++) {
        // Row 49 would be 50 characters long; the cap at GUI_LIST_ROW_SIZE - 1 keeps the copy
        // inside the row, leaving 49.
        std::string s(std::min(r + 1, GUI_LIST_ROW_SIZE - 1), 'W');
        std::strcpy(thebiglist[r], s.c_str());
    }
}

// How many characters wide the text of list row band i is, measured in
// colour `c` (the text, or the highlight behind it); 0 when none.
int band_length(BITMAP* b, int x, int y, int i, int c) {
    int rightmost = -1;
    // Band i is the 8 pixels from y + 4 + 8 * i.
    for (int py = y + 4 + 8 * i; py < y + 12 + 8 * i; py++)
        for (int px = x + 4; px < b->w; px++)
            if (getpixel(b, px, py) == c) rightmost = std::max(rightmost, px);
    // The character count comes from the rightmost pixel in colour c. For example, a rightmost
    // pixel 17 past x + 4 gives 17 / 8 + 1 = 3.
    return rightmost < 0 ? 0 : (rightmost - (x + 4)) / 8 + 1;
}

}  // namespace

TEST_F(GuiTest, ListWhoseRowsAllFitShowsThemWithoutAScrollBar) {
    fill_rows(10);
    // Rows minval 1..4 are shown from the first band, so band 0 is row 1 with two "W"s. Row 2 is
    // chosen, so band 1 is highlighted in white with black text.
    GUI_object list = make_control(GUI_LISTBOX, 100, 100, 100, 50);  // six rows fit
    list.minval = 1;
    list.maxval = 4;
    list.value = 2;
    list.color = Cwhite;
    list.draw_me(target, skin);
    EXPECT_EQ(band_length(target, 100, 100, 0, Cwhite), 2);
    EXPECT_EQ(band_length(target, 100, 100, 1, Cwhite), 3) << "the chosen row's highlight";
    EXPECT_EQ(band_length(target, 100, 100, 1, Cblack), 3) << "its text in black";
    EXPECT_EQ(band_length(target, 100, 100, 2, Cwhite), 4);
    EXPECT_EQ(band_length(target, 100, 100, 3, Cwhite), 5);
    EXPECT_EQ(band_length(target, 100, 100, 4, Cwhite), 0) << "nothing past maxval";
    EXPECT_EQ(band_length(target, 100, 100, 0, Cblack), 0);
    EXPECT_EQ(count_colour(target, 200, 100, 224, 149, backdrop), 25 * 50) << "no scroll bar";
    // The global Allegro text background mode is expected to be -1, that is transparent, after
    // drawing.
    EXPECT_EQ(_textmode, -1);
}

TEST_F(GuiTest, ScrolledListShowsFromItsScrollAndDrawsItsBar) {
    fill_rows(20);
    GUI_object list = make_control(GUI_LISTBOX, 50, 100, 200, 100);  // V = 12, n = 8
    list.maxval = 19;
    list.scroll = 2;
    list.value = 2;
    list.color = Cwhite;
    list.state = 1;  // the list's bar ignores state
    list.draw_me(target, skin);
    // The first band shows row 2, the chosen one: three "W"s in black on the highlight. Band 11 is
    // row 13 with 14 "W"s.
    EXPECT_EQ(band_length(target, 50, 100, 0, Cblack), 3) << "first row shown is row 2, chosen";
    EXPECT_EQ(band_length(target, 50, 100, 1, Cwhite), 4);
    EXPECT_EQ(band_length(target, 50, 100, 11, Cwhite), 14);
    // Bar in the column right of the box: t = 2 / 8 * 25 = 6.
    expect_samples(target, {{260, 110, 250, 25}, {260, 130, 300, 25}, {260, 131, 300, 50},
                            {260, 155, 300, 50}, {260, 156, 300, 25}, {260, 190, 275, 25},
                            {275, 150, -1, 0}});
}

TEST_F(GuiTest, ListRowsOutsideTheTableAreSkipped) {
    fill_rows(50);
    GUI_object list = make_control(GUI_LISTBOX, 100, 100, 100, 50);
    // Rows -2 and -1 lie before the table and are left blank, so band 2 is row 0. value 99
    // highlights nothing.
    list.minval = -2;
    list.maxval = 60;
    list.scroll = 0;
    list.value = 99;
    list.color = Cwhite;
    list.draw_me(target, skin);  // must not read outside the table
    EXPECT_EQ(band_length(target, 100, 100, 0, Cwhite), 0);
    EXPECT_EQ(band_length(target, 100, 100, 1, Cwhite), 0);
    EXPECT_EQ(band_length(target, 100, 100, 2, Cwhite), 1);
    list.minval = 48;
    list.value = 48;
    clear_to_color(target, backdrop);
    list.draw_me(target, skin);
    // Row 48 is chosen and row 49 follows it (both 49 "W"s). Band 2 would be row 50, which the
    // test expects to stay blank.
    EXPECT_EQ(band_length(target, 100, 100, 0, Cblack), 49);
    EXPECT_EQ(band_length(target, 100, 100, 1, Cwhite), 49);
    EXPECT_EQ(band_length(target, 100, 100, 2, Cwhite), 0);
}

TEST_F(GuiTest, DropListDrawsOnlyWhileOpen) {
    fill_rows(5);
    GUI_object drop = make_control(GUI_DROPLIST, 100, 100, 100, 50);
    drop.maxval = 4;
    drop.color = Cwhite;
    drop.selected = true;
    drop.draw_me(target, skin);
    // A closed drop list draws only its focus frame, a 101 x 51 outline: 2 * 101 + 2 * 49 pixels.
    EXPECT_EQ(count_colour(target, 0, 0, 639, 479, Cwhite), 2 * 101 + 2 * 49) << "the focus frame alone";
    clear_to_color(target, backdrop);
    drop.state = 1;
    drop.selected = false;
    std::strcpy(drop.text, "Label");
    drop.draw_me(target, skin);
    EXPECT_EQ(band_length(target, 100, 100, 4, Cwhite), 5);
    EXPECT_EQ(getpixel(target, 100, 100), backdrop) << "no frame";
    EXPECT_EQ(count_colour(target, 0, 100, 99, 150, Cwhite), 0) << "no label";
}

TEST_F(GuiTest, FocusFrameOfAnyKindEvenAnEmptySlot) {
    // An empty slot has zero size, so its focus frame is the one pixel at (x, y).
    GUI_object empty;
    empty.x = 40;
    empty.y = 30;
    empty.color = Cwhite;
    empty.selected = true;
    empty.draw_me(target, skin);
    EXPECT_EQ(count_colour(target, 0, 0, 639, 479, Cwhite), 1);
    EXPECT_EQ(getpixel(target, 40, 30), Cwhite);

    clear_to_color(target, backdrop);
    GUI_object button = make_control(GUI_BUTTON, 100, 100, 50, 25);
    button.color = Cred;
    button.selected = true;
    button.draw_me(target, skin);
    // The frame covers x..x + width and y..y + height inclusive: 51 pixels across and 26 down.
    EXPECT_EQ(count_colour(target, 100, 100, 150, 100, Cred), 51);
    EXPECT_EQ(count_colour(target, 100, 125, 150, 125, Cred), 51);
    EXPECT_EQ(count_colour(target, 150, 100, 150, 125, Cred), 26);
}

TEST_F(GuiTest, OwnerKindsAreDrawnThroughTheOwnersHook) {
    // Kind 12 has no hook yet, so nothing is drawn.
    GUI_object mine = make_control(12, 10, 20, 30, 40);
    mine.draw_me(target, skin);  // no hook: nothing
    EXPECT_EQ(count_colour(target, 0, 0, 639, 479, backdrop), 640 * 480);

    // The hook lambda captures nothing, so it records the bitmaps it is handed in these statics.
    static BITMAP* seen_target;
    static BITMAP* seen_skin;
    set_user_kind_hooks(
        [](const GUI_object& c, BITMAP* t, BITMAP* s) {
            seen_target = t;
            seen_skin = s;
            rectfill(t, c.x, c.y, c.x + c.width - 1, c.y + c.height - 1, 77);
        },
        nullptr);
    mine.draw_me(target, skin);
    EXPECT_EQ(seen_target, target);
    EXPECT_EQ(seen_skin, skin);
    EXPECT_EQ(count_colour(target, 10, 20, 39, 59, 77), 30 * 40);
    // Kind 9 and below never reach the hook.
    clear_to_color(target, backdrop);
    GUI_object label = make_control(GUI_LABEL, 10, 20, 30, 40);
    label.draw_me(target, skin);
    EXPECT_EQ(count_colour(target, 0, 0, 639, 479, 77), 0);
}

TEST_F(GuiTest, WrappedTextBreaksEveryLineLengthCharacters) {
    struct row {
        const char* what;
        std::string text;
        int left, right;
        std::vector<std::string> lines;
    };
    const std::string twenty = "abcdefghijklmnopqrst";
    const std::string many(100, 'm');
    const std::vector<row> rows = {
        {"20 characters, 8 a line", twenty, 10, 74, {"abcdefgh", "ijklmnop", "qrst"}},
        {"exactly one line", "abcdefgh", 10, 74, {"abcdefgh"}},
        {"breaks are not at spaces", "ab cd ef gh", 10, 42, {"ab c", "d ef", " gh"}},
        {"ten lines at most", many, 10, 50,
         {"mmmmm", "mmmmm", "mmmmm", "mmmmm", "mmmmm", "mmmmm", "mmmmm", "mmmmm", "mmmmm", "mmmmm"}},
        {"empty text", "", 10, 74, {}},
        {"no room for a character", twenty, 10, 17, {}},
        {"right left of left", twenty, 80, 10, {}},
        {"at most 49 a line", many, 10, 10 + 8 * 60, {many.substr(0, 49), many.substr(49, 49), "mm"}},
    };
    BITMAP* expected = make_bitmap();
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        clear_to_color(target, backdrop);
        clear_to_color(expected, backdrop);
        textout_big(target, font, r.text.c_str(), r.left, r.right, 30, 35, Cwhite);
        for (size_t k = 0; k < r.lines.size(); k++)
            textout_ex(expected, font, r.lines[k].c_str(), r.left, 30 + 8 * static_cast<int>(k), Cwhite, -1);
        EXPECT_TRUE(same_pixels(target, expected));
    }
    destroy_bitmap(expected);
}

TEST_F(GuiTest, TextBoxWrapsItsInputInsideTheFrame) {
    GUI_object box = make_control(GUI_TEXTBOX, 100, 100, 90, 50);  // P = 80 / 8 = 10
    std::strcpy(box.input, "0123456789abcdefghij");
    box.color = Cwhite;
    box.draw_me(target, skin);
    BITMAP* expected = make_bitmap();
    clear_to_color(expected, backdrop);
    nine_piece_frame(expected, skin, 100, 100, 100, 90, 50);
    textout_ex(expected, font, "0123456789", 105, 104, Cwhite, -1);
    textout_ex(expected, font, "abcdefghij", 105, 112, Cwhite, -1);
    EXPECT_TRUE(same_pixels(target, expected));
    destroy_bitmap(expected);
}
