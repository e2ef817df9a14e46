// What the editor's windows share: text fields that take every printable
// character, the keys that end a window's frame, and the lines under the
// controls.
#pragma once

#include <string>

#include "gui/rere.h"

namespace kzx7 {

// What a frame of a window ended with.
enum class window_outcome { open, enter, closed };

// A text field at (x, y) of its window, `width` wide, labelled at its left.
void make_text_field(GUI_object& c, int x, int y, int width, const char* label, const std::string& text);

// The window's pass of the frame: Esc or the close box close it, Enter
// asks for its action; otherwise the toolkit draws and runs it, and the
// focused text field takes what is typed (its first key replacing the
// text when the focus has just come to it).
// `enter_held`: Enter is down now (the editor's input reader says so).
window_outcome run_editor_window_pass(GUI_window& w, BITMAP* target, BITMAP* skin, int& focused, bool& replace,
                                      bool enter_held);

// A refusal in red and a hint in black, at the window's bottom.
void draw_window_lines(const GUI_window& w, BITMAP* target, const std::string& problem, const char* hint);

}  // namespace kzx7
