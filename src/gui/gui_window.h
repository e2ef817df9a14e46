// A window of 20 controls with a title bar and a close box, and the stack
// of ten windows whose slot 0 is the front one, the only one taking input.
#pragma once

#include <allegro.h>

#include <kzx7/gui/gui_object.h>
#include <kzx7/kzx7_export.h>

KZX7_PUBLIC_BEGIN
namespace kzx7 {

constexpr int GUI_WINDOW_CONTROLS = 20;
constexpr int GUI_TITLE_SIZE = 20;  // 19 characters and the terminator
constexpr int GUI_WINDOW_SLOTS = 10;

struct GUI_window {
    int tag;                   // the owner's number; the toolkit never reads it
    int x;
    int y;
    int height;                // height is stored before width
    int width;
    int color;                 // palette index of the title
    char title[GUI_TITLE_SIZE];
    bool open;                 // shown and handled; the close box clears it
    bool dragging;             // the title bar is held (the owner moves the window)
    int current;               // the control with the focus; Tab moves it
    bool active;               // takes input; belongs to the slot, not the contents
    GUI_object objects[GUI_WINDOW_CONTROLS];

    GUI_window();

    // Copies everything but `active` and the controls' `selected` flags.
    void equals(const GUI_window& source);

    // Draws the window and, when active, runs it; false when it is closed.
    bool do_me(BITMAP* target, BITMAP* skin);
};

// Draws and runs the ten windows of `windows`, brings a clicked window to
// the front, and brings the first open one forward when the front one closes.
void do_multi_windows(BITMAP* target, BITMAP* skin, GUI_window* windows);

// Exchanges the contents of two windows; `active` and the focus flags stay.
void switch_windows(GUI_window& a, GUI_window& b);

}  // namespace kzx7
KZX7_PUBLIC_END
