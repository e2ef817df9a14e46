// One control of the toolkit ("rere"): a plain record that the owner
// configures by setting its fields. Controls are drawn from cells of the
// skin bitmap and polled once per frame with the mouse and keyboard.
#pragma once

#include <allegro.h>

#include <kzx7/kzx7_export.h>

KZX7_PUBLIC_BEGIN
namespace kzx7 {

// What a control is (the value of `kind`). Kinds above GUI_PICTURE belong to
// the owner, who draws and runs them through the hooks of gui_user_kinds.h.
enum {
    GUI_EMPTY = -1,
    GUI_LABEL = 0,
    GUI_BUTTON = 1,
    GUI_CHECKBOX = 2,
    GUI_SCROLLBAR = 3,
    GUI_TEXTFIELD = 4,
    GUI_TEXTBOX = 5,
    GUI_SLIDER = 6,
    GUI_LISTBOX = 7,
    GUI_DROPLIST = 8,
    GUI_PICTURE = 9,
};

constexpr int GUI_TEXT_SIZE = 50;    // `text`: 49 characters and the terminator
constexpr int GUI_INPUT_SIZE = 200;  // `input`: 199 characters and the terminator

struct GUI_object {
    int kind;                  // -1 marks an empty slot
    int x;                     // relative to the window while in one
    int y;
    int height;                // height is stored before width
    int width;
    char text[GUI_TEXT_SIZE];  // caption or label
    char input[GUI_INPUT_SIZE];  // what was typed into a text field or box
    int state;                 // pressed, ticked, or a drop list that is open
    bool selected;             // has the keyboard focus
    int value;                 // position of a bar or slider; chosen list row
    int minval;                // lowest value; first list row; picture source x
    int maxval;                // highest value; last list row; picture source y
    int color;                 // palette index of texts, caret and focus frame
    bool enabled;              // false: drawn but deaf to input
    int scroll;                // lists: rows the shown part is moved down

    GUI_object();

    // Copies every field of `source` but `selected`: the focus stays put.
    void equals(const GUI_object& source);

    void draw_me(BITMAP* target, BITMAP* skin) const;
    // Owner kinds' drawing; the skin comes first, the target second.
    void draw_user_def(BITMAP* skin, BITMAP* target) const;

    bool run_me();
    void main_funct();
    bool selected_check() const;
    void run_user_def();
};

// Text in fixed-width lines of (right - left) / width-of-"h" characters, at
// most 49 a line and ten lines; `bottom` is not consulted.
void textout_big(BITMAP* target, const FONT* f, const char* text, int left, int right, int top,
                 int bottom, int color);

}  // namespace kzx7
KZX7_PUBLIC_END
