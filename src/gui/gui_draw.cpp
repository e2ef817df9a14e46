// Drawing one control from cells of the skin bitmap and the built-in font.
// Drawing reads the control and never changes it.
#include <cstring>

#include "gui/gui_cursor.h"
#include "gui/gui_list_table.h"
#include "gui/gui_object.h"
#include "gui/internal/gui_scaling.h"
#include "gui/internal/gui_skin_cells.h"
#include "screen/text_output.h"
#include "model/world.h"

namespace kzx7 {

namespace {

constexpr int C = GUI_CELLSIZE;

// A label that ends 5 pixels left of the control.
void left_label(BITMAP* target, const char* text, int x, int top, int colour) {
    textout_right_ex(target, font, text, x - 5, top, colour, _textmode);
}

// A one-cell-wide scroll bar: track, arrows from `arrow_row`, thumb `t`
// pixels below the up arrow.
void scroll_column(BITMAP* target, BITMAP* skin, int x, int y, int h, int arrow_row, int t) {
    // The track goes first so the arrows and thumb drawn after it cover it; h / C whole cells, so
    // with h = 110 four cells are drawn and the down arrow at y + 85 covers the rest.
    for (int i = 0; i < h / C; i++) skin_cell(target, skin, 300, 25, x, y + C * i);
    skin_cell(target, skin, 250, arrow_row, x, y);
    skin_cell(target, skin, 275, arrow_row, x, y + h - C);
    // With t = 0 the thumb sits right under the up arrow.
    skin_cell(target, skin, 300, 50, x, y + C + t);
}

}  // namespace

// Lines are cut at a fixed count, not at word breaks: with right - left = 200 and an "h" 8 pixels
// wide, 25 characters a line, so at most 250 are shown.
void textout_big(BITMAP* target, const FONT* f, const char* text, int left, int right, int top,
                 int bottom, int color) {
    constexpr int line_most = 49;
    const int char_width = text_length(f, "h");
    int per_line = char_width > 0 ? (right - left) / char_width : 0;
    if (per_line > line_most) per_line = line_most;
    const int line_height = text_height(f);
    char line[line_most + 1];
    const char* read = text;
    // At most ten lines; with per_line 0 every line is empty, so ten blank lines are drawn and
    // nothing shows.
    for (int k = 0; k < 10; k++) {
        int n = 0;
        while (n < per_line && *read) line[n++] = *read++;
        line[n] = '\0';
        textout_ex(target, f, line, left, top + k * line_height, color, _textmode);
        if (!*read) break;
    }
}

// Each kind is tested in turn rather than in an else chain, so text boxes and list boxes share the
// frame step and the focus frame is drawn last, over whatever the kind drew.
void GUI_object::draw_me(BITMAP* target, BITMAP* skin) const {
    const int w = width;
    const int h = height;
    const int c = color;

    if (kind == GUI_LABEL) text_at(target, text, x, y, c);

    if (kind == GUI_BUTTON) {
        // state_row gives row 25 at state 0 and row 50 at state 1.
        nine_piece_frame(target, skin, state_row(state), x, y, w, h);
        text_centre_at(target, text, x + w / 2, y + h / 2 - 4, c);
    }

    if (kind == GUI_CHECKBOX) {
        skin_cell(target, skin, 225, state_row(state), x, y);
        text_at(target, text, x + 30, y + 8, c);
    }

    // The span h - 75 leaves room for both arrows and the thumb: value 5 in 0..10 with h = 100
    // gives t = 5 / 10 * 25 = 12, and an empty range gives 0.
    if (kind == GUI_SCROLLBAR)
        scroll_column(target, skin, x, y, h, state_row(state),
                      scaled_offset(double(value) - minval, double(maxval) - minval, h - 75));

    if (kind == GUI_TEXTFIELD) {
        // Middle cells across the whole width first, then the end caps overwrite the first and
        // last.
        for (int i = 0; i < w / C; i++) skin_cell(target, skin, 275, 100, x + C * i, y);
        skin_cell(target, skin, 225, 100, x, y);
        skin_cell(target, skin, 250, 100, x + w - C, y);
        left_label(target, text, x, y + 8, c);
        text_at(target, input, x + 5, y + 8, c);
        // The caret is lit for three of the cursor's six frames.
        if (selected && cursorang.load() <= 2) {
            // The caret stands just right of the typed text.
            const int column = x + 5 + text_length(font, input);
            vline(target, column, y + 8, y + 17, c);
        }
    }

    if (kind == GUI_TEXTBOX || kind == GUI_LISTBOX) {
        nine_piece_frame(target, skin, GUI_ROW_BOX, x, y, w, h);
        left_label(target, text, x, y + h / 2 - 4, c);
    }

    if (kind == GUI_TEXTBOX) textout_big(target, font, input, x + 5, x + w - 5, y + 4, y + h - 4, c);

    if (kind == GUI_SLIDER) {
        for (int i = 0; i < w / C; i++) skin_cell(target, skin, 300, 100, x + C * i, y);
        // Span w - 25 so the knob ends at the right edge at maxval: with w = 200 it sits at x +
        // 175.
        const int t = scaled_offset(double(value) - minval, double(maxval) - minval, w - 25);
        skin_cell(target, skin, 300, 75, x + t, y);
        // The masked overlay is drawn after the knob, so the knob shows only through its
        // transparent pixels.
        for (int i = 0; i < w / C; i++) skin_cell_masked(target, skin, 275, 75, x + C * i, y);
        skin_cell_masked(target, skin, 225, 75, x, y);
        skin_cell_masked(target, skin, 250, 75, x + w - C, y);
        left_label(target, text, x, y + 8, c);
    }

    if (kind == GUI_LISTBOX || (kind == GUI_DROPLIST && state != 0)) {
        const int line_height = text_height(font);
        // With h = 80 and an 8-pixel font, ten rows are shown.
        const int shown = line_height > 0 ? h / line_height : 0;
        for (int i = 0; i < shown; i++) {
            // Summed in long long so minval + scroll + i cannot overflow int.
            const long long r = (long long)minval + scroll + i;
            if (r > maxval) break;
            // A row outside the table names nothing to show.
            if (r < 0 || r >= GUI_LIST_ROWS) continue;
            const int top = y + 4 + i * line_height;
            // The chosen row is drawn in black on a background of the control's colour.
            if ((long long)value - scroll - minval == i) {
                set_text_mode(c);
                text_at(target, thebiglist[r], x + 4, top, Cblack);
            } else {
                set_text_mode(-1);
                text_at(target, thebiglist[r], x + 4, top, c);
            }
        }
        // Leaves text transparent for whatever draws next.
        set_text_mode(-1);
        // The bar, right of the box, appears only when n > 0: maxval 19 with ten rows shown gives
        // n = 10, and scroll 5 with minval 0 puts the thumb 5 / 10 * 25 = 12 pixels down.
        const int n = maxval - shown + 1;
        if (n > 0)
            scroll_column(target, skin, x + w, y, h, GUI_ROW_RAISED,
                          scaled_offset(scroll, double(n) - minval, h - 75));
    }

    // Copies a w x h area of the skin from (minval, maxval).
    if (kind == GUI_PICTURE) blit(skin, target, minval, maxval, x, y, w, h);

    if (kind > GUI_PICTURE) draw_user_def(skin, target);

    if (selected) rect(target, x, y, x + w, y + h, c);
}

}  // namespace kzx7
