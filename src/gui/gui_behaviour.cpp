// One input step of a control, made once per frame while its window takes
// input: mouse presses and drags, typed text, Enter and the arrow keys.
#include <cstring>

#include "gui/gui_cursor.h"
#include "gui/gui_keys.h"
#include "gui/gui_object.h"
#include "gui/internal/gui_scaling.h"
#include "model/world.h"
#include "screen/frame_scale.h"

namespace kzx7 {

namespace {

bool left_button_down() { return (mouse_b & 1) != 0; }

bool between(int low, int v, int high) { return low < v && v < high; }

// Appends what fits of `typed` to `input`; typing past the last place is ignored.
void append_typed(char* input, const char* typed) {
    size_t len = std::strlen(input);
    for (; *typed && len + 1 < GUI_INPUT_SIZE; typed++) input[len++] = *typed;
    input[len] = '\0';
}

// The scroll bar in the cell column just right of a list: dragging on its
// track sets `scroll`, a fresh press on an arrow steps it.
void run_list_scroll_bar(GUI_object& list) {
    const int x = list.x, y = list.y, w = list.width, h = list.height;
    const int shown = h / text_height(font);
    const int n = list.maxval - shown + 1;
    if (n <= 0) return;
    if (!between(x + w, frame_mouse_x(), x + w + GUI_CELLSIZE)) return;
    const int hidden = n - list.minval;
    if (cursorpress) {
        if (between(y + 25, frame_mouse_y(), y + h - 25))
            list.scroll = scaled_offset(double(frame_mouse_y()) - y - 25, h - 75, hidden);
        if (list.scroll > hidden) list.scroll = hidden;
        if (list.scroll < 0) list.scroll = 0;
    } else {
        if (between(y, frame_mouse_y(), y + 25) && list.scroll > 0) list.scroll--;
        if (between(y + h - 25, frame_mouse_y(), y + h) && list.scroll < hidden) list.scroll++;
    }
}

}  // namespace

bool GUI_object::selected_check() const {
    return left_button_down() && between(x, frame_mouse_x(), x + width) && between(y, frame_mouse_y(), y + height);
}

void GUI_object::main_funct() {
    // Called for a click and for Enter alike: a press counts as fresh while
    // the button was up at the end of the previous frame.
    const bool fresh = !cursorpress;
    const int w = width, h = height;

    switch (kind) {
    case GUI_BUTTON:
        if (fresh) state = 1;
        break;
    case GUI_CHECKBOX:
        if (fresh) state = 1 - state;
        break;
    case GUI_SCROLLBAR:
        if (!fresh) {
            if (between(x, frame_mouse_x(), x + 25) && between(y + 25, frame_mouse_y(), y + h - 25))
                value = scaled_value(double(frame_mouse_y()) - y - 25, h - 75, minval, maxval);
        } else {
            state = 1;
            if (between(x, frame_mouse_x(), x + 25) && between(y, frame_mouse_y(), y + 25) && value > minval) value--;
            if (between(x, frame_mouse_x(), x + 25) && between(y + h - 25, frame_mouse_y(), y + h) && value < maxval)
                value++;
        }
        break;
    case GUI_SLIDER: value = scaled_value(double(frame_mouse_x()) - x, w - 25, minval, maxval); break;
    case GUI_LISTBOX:
    case GUI_DROPLIST:
        if (kind == GUI_LISTBOX || state != 0) {
            int v = minval + scroll + (frame_mouse_y() - y - 4) / text_height(font);
            if (v > maxval) v = maxval;
            if (v < minval) v = minval;
            value = v;
        }
        break;
    default:
        break;
    }
}

bool GUI_object::run_me() {
    if (!enabled) return false;

    if (left_button_down()) {
        if (between(x, frame_mouse_x(), x + width) && between(y, frame_mouse_y(), y + height)) main_funct();
        if (kind == GUI_LISTBOX || (kind == GUI_DROPLIST && state != 0)) run_list_scroll_bar(*this);
    }

    if (!left_button_down() && (kind == GUI_BUTTON || kind == GUI_SCROLLBAR)) state = 0;

    if ((kind == GUI_TEXTFIELD || kind == GUI_TEXTBOX) && selected) {
        char* typed = keyspushed();
        append_typed(input, typed);
        delete[] typed;
        if (vkey(KEY_BACKSPACE)) del_one2(input);
        if (vkey(KEY_DEL)) input[0] = '\0';
    }

    if (kind > GUI_PICTURE) run_user_def();

    // The plain key state: Enter acts on every call while it is down.
    if (key[KEY_ENTER] && selected) main_funct();

    // Only the focused control of the matching kind takes an arrow press.
    if (selected && kind == GUI_SLIDER) {
        if (vkey(KEY_LEFT) && value > minval) value--;
        if (vkey(KEY_RIGHT) && value < maxval) value++;
    }
    if (selected && (kind == GUI_TEXTBOX || kind == GUI_LISTBOX)) {
        if (vkey(KEY_UP) && value > minval) value--;
        if (vkey(KEY_DOWN) && value < maxval) value++;
    }
    return true;
}

}  // namespace kzx7
