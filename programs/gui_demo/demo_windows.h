// The demo's windows and what ties their controls together: a button that
// counts its presses, labels that show a slider's, a bar's and a list's
// values, a drop list opened by a button, and a control of the demo's own
// kind. Windows are found by their tag, since the stack moves them.
#pragma once

#include <allegro.h>

#include "gui/rere.h"

using namespace kzx7;

enum demo_tag { controls_window = 1, lists_window = 2, stamp_window = 3 };

struct demo_state {
    GUI_window windows[GUI_WINDOW_SLOTS];
    int presses = 0;
    int button_was = 0;
    int drop_button_was = 0;
    int last_mouse_x = 0;
    int last_mouse_y = 0;
};

// Fills the windows, the list table and the owner-kind hooks.
void build_demo(demo_state& demo);
// The window with this tag, wherever the stack has put it.
GUI_window& demo_window(demo_state& demo, int tag);
// The desk behind the windows, with the help line and a status line.
void draw_desk(BITMAP* target, demo_state& demo);
// After the windows ran: counts presses, refreshes the labels, opens and
// closes the drop list, and moves the front window while its title is held.
void update_demo(demo_state& demo);
// Opens every window again (F1).
void reopen_all(demo_state& demo);
// One line of "name=value" words with what the controls hold now.
void describe_demo(demo_state& demo, char* out, int size);
